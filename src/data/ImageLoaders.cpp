/*
 * Drives the picture state of list items through a download: a loader starts a fetch, and its
 * callback applies the picture or placeholder, drops the request and notifies. The loaders differ
 * in when the animation flag is set. The paddock loader also waits until it is active and
 * remembers its download so as not to repeat it.
 */
#include "data/ImageLoaders.h"

#include <QUrl>

namespace hn {

bool IsFailedPicture(const std::optional<QImage>& picture) {
    return !picture || picture->isNull() || (picture->width() == 8 && picture->height() == 8);
}

bool IsFetchableUrl(const Text& url) {
    if (!url || url->isEmpty()) return false;
    QUrl parsed(*url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.isRelative() && !parsed.host().isEmpty();
}

bool LoaderBase::apply(const std::optional<QImage>& picture) {
    const bool failed = IsFailedPicture(picture);
    state_.placeholder = failed;
    state_.picture = failed ? QImage() : *picture;
    state_.shown = true;
    return failed;
}

void DownloadBigRacePreview::GetOddsFromZelkoForTips(const Text& url, bool /*IsPromotion*/) {
    state_.animating = true;
    notify();
    if (!IsFetchableUrl(url)) return;
    fetch(*url, [this](std::optional<QImage> picture) {
        state_.animating = false;
        apply(picture);
        request_.reset();
        notify();
    });
}

void DownloadNewsImg::GetOddsFromZelkoForTips(const Text& url, bool /*IsPromotion*/) {
    if (!IsFetchableUrl(url)) return;
    fetch(*url, [this](std::optional<QImage> picture) {
        // apply returns true on failure, so the animation flag stays set with the placeholder and
        // clears with a good picture.
        state_.animating = apply(picture);
        request_.reset();
        notify();
    });
}

QString DownloadPadImage::PhotoURL(const QString& paddockRoot, const QString& raceId,
                                   const QString& runnerId) {
    // The root is used as it stands, so it must bring its own trailing separator; race "12" and
    // runner "3 a" add "p_12_3%20a.jpg".
    return paddockRoot + QStringLiteral("p_") + QString::fromLatin1(QUrl::toPercentEncoding(raceId)) +
           QStringLiteral("_") + QString::fromLatin1(QUrl::toPercentEncoding(runnerId)) +
           QStringLiteral(".jpg");
}

void DownloadPadImage::StartDownloadingPaddockImage(std::function<void()> ended) {
    state_.animating = true;
    startCalled_ = true;
    notify();
    if (active_ && !URL.isEmpty() && !downloaded_) {
        DownloadPaddockHorseImage(std::move(ended));
        return;
    }
    // No download starts here, so `ended` runs at once; if the loader is inactive, SetActive may
    // fetch later without calling it.
    if (ended) ended();
}

void DownloadPadImage::SetActive(bool active) {
    if (!active) {
        active_ = false;
        startCalled_ = false;
        return;
    }
    // Worked out before active_ changes, since only a start made while inactive is deferred. Going
    // inactive clears startCalled_, so an earlier start does not count.
    const bool deferred = startCalled_ && !active_ && !URL.isEmpty() && !downloaded_;
    active_ = true;
    if (deferred) {
        state_.animating = true;
        notify();
        DownloadPaddockHorseImage();
    }
}

void DownloadPadImage::DownloadPaddockHorseImage(std::function<void()> ended) {
    fetch(URL, [this, ended = std::move(ended)](std::optional<QImage> picture) {
        // Without a response a null picture is stored, so downloaded_ is still set and the photo
        // is not requested again until Reset.
        downloaded_ = picture.value_or(QImage());
        apply(picture);
        state_.animating = false;
        request_.reset();
        notify();
        if (ended) ended();
    });
}

void DownloadPadImage::Reset() {
    // Dropping the request aborts it without a callback, so a late photo cannot land in the
    // cleared state.
    request_.reset();
    state_ = PictureState();
    state_.placeholder = true; // the paddock placeholder until a photo arrives
    URL.clear();
    RunnerIndex = -1;
    downloaded_.reset();
    active_ = true;
    startCalled_ = false;
    notify();
}

} // namespace hn
