#pragma once
// Turns a fuzzer's bytes into the text types the readers take, and walks every row of a loaded list.
#include "data/Feed.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString text(const uint8_t* data, size_t size) {
    return QString::fromUtf8(bytes(data, size));
}

// Reads each row of a model with a cursor; a row or cell of the wrong type is a reported feed error,
// which the screens already handle, so it ends only that row.
template <class Model, class Read> void eachRow(Model& model, Read&& read) {
    for (int i = 0; i < model.GetDataCount(); ++i) {
        try {
            model.SetIndex(i);
            read();
        } catch (const hn::FeedError&) {
        }
    }
}

} // namespace fuzz
