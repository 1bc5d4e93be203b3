#pragma once
// The seam through which list items fetch their pictures, and the rule for a picture that failed.
#include "data/Feed.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

namespace hn {

// A picture request in flight; dropping it aborts the request without a callback.
class ImageRequest {
  public:
    virtual ~ImageRequest() = default;
};

class ImageFetcher {
  public:
    virtual ~ImageFetcher() = default;
    // A plain GET of `url`, whatever its status; `done` runs once on the main thread with the body
    // decoded as a picture (8 by 8 pixels when it does not decode), or nullopt without a response.
    virtual std::unique_ptr<ImageRequest> fetch(const QString& url,
                                                std::function<void(std::optional<QImage>)> done) = 0;
};

// Resource picture shown in place of one that failed.
inline constexpr const char* kImageLoadingPlaceholder = "image-loading-placeholder";
inline constexpr const char* kPaddockLoadingPlaceholder = "paddock-loading-placeholder";

// No response, a null picture, or one of exactly 8 by 8 pixels (what an undecodable body gives).
bool IsFailedPicture(const std::optional<QImage>& picture);
// Only absolute URLs are fetched; anything else makes no request.
bool IsFetchableUrl(const Text& url);

} // namespace hn
