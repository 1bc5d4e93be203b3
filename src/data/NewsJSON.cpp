/*
 * Loads the news list that the header's getters read through one cursor.
 */
#include "data/NewsJSON.h"

namespace hn {

LoadResult NewsJSON::SetNewsJasonFile(const QString& strFile) {
    return feed::guardedLoad([&] {
        json::Value doc = feed::document(strFile);
        news_.replace(feed::list(doc, "news"));
    });
}

} // namespace hn
