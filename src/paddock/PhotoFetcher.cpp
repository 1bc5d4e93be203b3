#include "paddock/PhotoFetcher.h"

#include "core/Pictures.h"

namespace hn {

namespace {
struct PhotoRequest : ImageRequest {
    std::unique_ptr<HttpCall> call;
};
} // namespace

std::unique_ptr<ImageRequest> PhotoFetcher::fetch(const QString& url,
                                                  std::function<void(std::optional<QImage>)> done) {
    auto request = std::make_unique<PhotoRequest>();
    if (!IsFetchableUrl(url)) {
        done(std::nullopt);
        return request;
    }
    request->call = m_http.start(HttpRequest::get(url.toUtf8()), [done](HttpResult result) {
        // Any reply is decoded, whatever its status; only a missing response gives no picture.
        if (result.state != RequestState::Done || !result.response) {
            done(std::nullopt);
            return;
        }
        done(Pictures::Decode(result.response->body));
    });
    return request;
}

} // namespace hn
