#pragma once
// A news document: items with style, picture, story link and headline, behind one cursor.
#include "data/Feed.h"

namespace hn {

class NewsJSON {
  public:
    // Replaces the item list, or nothing; the cursor stays.
    LoadResult SetNewsJasonFile(const QString& strFile);

    int GetDataCount() const { return news_.count(); }
    void SetIndex(int indx) { news_.setIndex(indx); }
    Text GetNewsId() const { return news_.text("newsId"); }
    Text GetNewsStyle() const { return news_.text("style"); }
    Text GetNewsImageURL() const { return news_.text("imageUrl"); }
    Text GetNewsStoryURL() const { return news_.text("storyUrl"); }
    Text GetNewsStoryURLType() const { return news_.text("storyUrlType"); }
    Text GetNewsTitle() const { return news_.text("title"); }
    Text GetNewsHeadLine() const { return news_.text("description"); }

  private:
    CursorList news_;
};

} // namespace hn
