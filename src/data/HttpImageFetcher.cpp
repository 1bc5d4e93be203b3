/*
 * Wraps an HTTP call as a picture request: fetch starts the GET and decodes the reply before
 * handing it to `done`. The returned request owns the call, so the caller has to keep it until the
 * callback has run.
 */
#include "data/HttpImageFetcher.h"

namespace hn {

namespace {
class HttpImageRequest : public ImageRequest {
  public:
    explicit HttpImageRequest(std::unique_ptr<HttpCall> call) : call_(std::move(call)) {}

  private:
    std::unique_ptr<HttpCall> call_;
};
} // namespace

QImage HttpImageFetcher::decode(const QByteArray& body) {
    QImage image = QImage::fromData(body);
    if (!image.isNull()) return image;
    // IsFailedPicture recognises a failure by this size, so the two must change together.
    QImage failed(8, 8, QImage::Format_ARGB32);
    failed.fill(Qt::transparent);
    return failed;
}

std::unique_ptr<ImageRequest> HttpImageFetcher::fetch(const QString& url,
                                                      std::function<void(std::optional<QImage>)> done) {
    HttpRequest request = HttpRequest::get(url.toUtf8());
    auto call = http_.start(request, [done = std::move(done)](HttpResult result) {
        // The status plays no part: an error page is decoded like any body, and fails.
        if (!result.response) {
            // Without a response there is no body to decode; nullopt keeps that case apart from an
            // undecodable one.
            done(std::nullopt);
            return;
        }
        done(decode(result.response->body));
    });
    return std::make_unique<HttpImageRequest>(std::move(call));
}

} // namespace hn
