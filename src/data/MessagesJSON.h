#pragma once
// The in-app marketing messages, with the look-up of the first message for an audience.
#include "data/Feed.h"

namespace hn {

class MessagesJSON {
  public:
    // Replaces the message list, or nothing; the cursor stays.
    LoadResult SetMessagesJasonFile(const QString& strFile);

    int GetDataCount() const { return messages_.count(); }
    void SetIndex(int indx) { messages_.setIndex(indx); }
    // The first message for the status, type and app version (any version when the version is the
    // text "null"), or -1; exact comparisons. Leaves the cursor on the match, or on the last message.
    int GetMessageIndex(const QString& _userStatus, const QString& _type, const QString& _appversion);

    Text GetUserStatus() const { return messages_.text("userStatus"); }
    Text GetType() const { return messages_.text("type"); }
    Text GetTitle() const { return messages_.text("title"); }
    Text GetDescription() const { return messages_.text("description"); }
    Text GetFrequency() const { return messages_.text("frequency"); }
    Text GetFrequencyPeriod() const { return messages_.text("frequencyPeriod"); }
    Text GetExpiry() const { return messages_.text("expiry"); }
    Text GetURLDescription() const { return messages_.text("urlDesc"); }
    Text GetURL() const { return messages_.text("url"); }
    // The empty text when absent.
    QString GetAppVersion() const { return messages_.text("version").value_or(QString()); }
    QString GetMessageType() const { return messages_.text("messageType").value_or(QString()); }

  private:
    CursorList messages_;
};

} // namespace hn
