#pragma once
// Fetches list-item pictures over the app's HTTP client: a plain GET whose body is decoded whatever
// its status, an undecodable body giving the 8 by 8 picture that counts as failed.
#include "data/ImageFetcher.h"
#include "platform/Http.h"

namespace hn {

class HttpImageFetcher : public ImageFetcher {
  public:
    explicit HttpImageFetcher(HttpClient& http) : http_(http) {}
    std::unique_ptr<ImageRequest> fetch(const QString& url,
                                        std::function<void(std::optional<QImage>)> done) override;

    // The body as a picture, or an 8 by 8 one when it does not decode.
    static QImage decode(const QByteArray& body);

  private:
    HttpClient& http_;
};

} // namespace hn
