/*
 * Loads the message list and searches it with the list's own cursor, so a look-up also changes
 * what the getters read next.
 */
#include "data/MessagesJSON.h"

namespace hn {

LoadResult MessagesJSON::SetMessagesJasonFile(const QString& strFile) {
    return feed::guardedLoad([&] {
        json::Value doc = feed::document(strFile);
        messages_.replace(feed::list(doc, "messages"));
    });
}

int MessagesJSON::GetMessageIndex(const QString& _userStatus, const QString& _type,
                                  const QString& _appversion) {
    // Only the exact text "null" drops the version test; an empty version still has to match.
    const bool anyVersion = _appversion == QLatin1String("null");
    for (int i = 0; i < GetDataCount(); ++i) {
        SetIndex(i);
        if (GetUserStatus() == _userStatus && GetType() == _type &&
            (anyVersion || GetAppVersion() == _appversion))
            return i;
    }
    return -1;
}

} // namespace hn
