#pragma once
// Picture loaders of list items and paddock pages. Each holds the state that both orientations
// draw (picture or placeholder, shown, loading animation), so one download serves both.
#include "data/ImageFetcher.h"

namespace hn {

// What a loader shows: nothing, the picture, or the placeholder resource.
struct PictureState {
    bool shown = false;       // the picture (or placeholder) is on screen
    bool animating = false;   // the loading animation runs
    bool placeholder = false; // show the placeholder resource instead of `picture`
    QImage picture;
};

class LoaderBase {
  public:
    explicit LoaderBase(ImageFetcher& fetcher) : fetcher_(fetcher) {}
    const PictureState& state() const { return state_; }
    // Called after every change of state.
    std::function<void()> changed;

  protected:
    void notify() {
        if (changed) changed();
    }
    void fetch(const QString& url, std::function<void(std::optional<QImage>)> done) {
        request_ = fetcher_.fetch(url, std::move(done));
    }
    // Puts the picture on, or the placeholder when it failed; true when it failed.
    bool apply(const std::optional<QImage>& picture);

    ImageFetcher& fetcher_;
    std::unique_ptr<ImageRequest> request_;
    PictureState state_;
};

// A preview, promotion, news or no-data picture: hidden until its download ends.
class DownloadBigRacePreview : public LoaderBase {
  public:
    using LoaderBase::LoaderBase;
    // Starts the download; `IsPromotion` changes nothing, promotions load like any other picture.
    void StartDownloadingPreviewImage(const Text& url, bool IsPromotion) {
        GetOddsFromZelkoForTips(url, IsPromotion);
    }
    // The download itself: the picture, or the placeholder when it failed, shown when it ends.
    void GetOddsFromZelkoForTips(const Text& url, bool IsPromotion);
};

// A news list picture; after a failure its loading animation keeps running over the placeholder.
class DownloadNewsImg : public LoaderBase {
  public:
    using LoaderBase::LoaderBase;
    void StartDownloadingPreviewImage(const Text& url, bool IsPromotion) {
        GetOddsFromZelkoForTips(url, IsPromotion);
    }
    void GetOddsFromZelkoForTips(const Text& url, bool IsPromotion);
    int NewsIndex = -1;
};

// A paddock page's runner photo: fetched at most once while it holds one, and a request made
// while the page is inactive waits for the page to become active.
class DownloadPadImage : public LoaderBase {
  public:
    using LoaderBase::LoaderBase;
    // The photo's address under the paddock root, ids escaped as path segments.
    static QString PhotoURL(const QString& paddockRoot, const QString& raceId, const QString& runnerId);

    // Starts the loading animation and, when active, the download; `ended` runs when there is
    // nothing (more) to wait for.
    void StartDownloadingPaddockImage(std::function<void()> ended = {});
    // Fetches `URL` and keeps what came back, a failed picture too, so it is not asked for again.
    void DownloadPaddockHorseImage(std::function<void()> ended = {});
    void SetActive(bool active);
    void Reset();

    QString URL;
    int RunnerIndex = -1;
    const std::optional<QImage>& DownloadedTexture() const { return downloaded_; }

  private:
    std::optional<QImage> downloaded_;
    bool active_ = true;
    bool startCalled_ = false;
};

} // namespace hn
