#pragma once
// Runner photos over the app's one network seam, for the paddock's photo loaders.
#include "data/ImageFetcher.h"
#include "platform/Http.h"

namespace hn {

class PhotoFetcher : public ImageFetcher {
  public:
    explicit PhotoFetcher(HttpClient& http) : m_http(http) {}
    std::unique_ptr<ImageRequest> fetch(const QString& url,
                                        std::function<void(std::optional<QImage>)> done) override;

  private:
    HttpClient& m_http;
};

} // namespace hn
