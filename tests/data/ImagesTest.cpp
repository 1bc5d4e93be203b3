/*
 * Drives the picture loaders, the HTTP image fetcher and the tip price cell without a network. The
 * loaders talk to a fake fetcher that keeps their callbacks queued, so a test can look at the
 * state both before and after the answer arrives. The HTTP fetcher itself runs over a canned
 * client that replies inside the call. Running through the picture tests is one convention: an 8
 * by 8 picture stands for a failed one, and no picture at all means there was no response.
 */
#include "data/HttpImageFetcher.h"
#include "data/ImageLoaders.h"
#include "data/TipsPriceLazyLoad.h"
#include "support/Png.h"

#include <deque>
#include <gtest/gtest.h>

using namespace hn;

namespace {

// Answers requests only when the test says so, in the order they were made.
class FakeFetcher : public ImageFetcher {
  public:
    struct Pending {
        QString url;
        std::function<void(std::optional<QImage>)> done;
    };
    std::unique_ptr<ImageRequest> fetch(const QString& url,
                                        std::function<void(std::optional<QImage>)> done) override {
        // The callback is kept with its address and isn't run here, which leaves the loader in its
        // waiting state until answer() is called.
        pending.push_back({url, std::move(done)});
        return std::make_unique<ImageRequest>();
    }
    // Answers the oldest request. It is taken off the queue before its callback runs, so a
    // callback that fetches again can append to the queue without disturbing it. At least one
    // request must be pending, since front() on an empty deque is undefined.
    void answer(std::optional<QImage> picture) {
        Pending p = std::move(pending.front());
        pending.pop_front();
        p.done(std::move(picture));
    }
    std::deque<Pending> pending;
};

// Answers every request at once with the reply it was given.
class CannedHttp : public HttpClient {
  public:
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        seen.push_back(request);
        // The callback runs before start() returns, so the caller has its result before it holds
        // the call handle. Code under test must cope with that order.
        done(reply);
        return std::make_unique<HttpCall>();
    }
    HttpResult reply;
    std::vector<HttpRequest> seen;
};

// Only the size matters to the tests, but a new QImage has uninitialised pixels, so it is filled
// to give the same picture each time.
QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

// Nothing is shown until the answer comes; then something is shown in each case and the animation
// stops. Size alone decides between picture and placeholder, so a genuine 8 by 8 picture is also
// taken for a failure.
TEST(data_images, PreviewShowsPictureOrPlaceholder) {
    struct Case {
        const char* name;
        std::optional<QImage> answer;
        bool placeholder;
    };
    const Case cases[] = {
        {"picture", picture(16, 9), false},
        {"undecodable body", picture(8, 8), true},
        {"real 8 by 8 picture", picture(8, 8), true},
        {"no response", std::nullopt, true},
    };
    for (const Case& c : cases) {
        FakeFetcher fetcher;
        DownloadBigRacePreview loader(fetcher);
        EXPECT_FALSE(loader.state().shown);
        loader.StartDownloadingPreviewImage(QString("http://h/p.png"), true);
        EXPECT_TRUE(loader.state().animating);
        EXPECT_FALSE(loader.state().shown);
        fetcher.answer(c.answer);
        EXPECT_TRUE(loader.state().shown) << c.name;
        EXPECT_FALSE(loader.state().animating) << c.name;
        EXPECT_EQ(loader.state().placeholder, c.placeholder) << c.name;
    }
}

// Default, empty, relative and malformed addresses are dropped before they reach the fetcher, and
// the preview stays hidden, with no placeholder put up for them.
TEST(data_images, NoRequestForUnusableUrls) {
    FakeFetcher fetcher;
    DownloadBigRacePreview preview(fetcher);
    DownloadNewsImg news(fetcher);
    for (Text url : {Text(), Text(""), Text("images/x.png"), Text("not a url")}) {
        preview.StartDownloadingPreviewImage(url, false);
        news.StartDownloadingPreviewImage(url, false);
    }
    EXPECT_TRUE(fetcher.pending.empty());
    EXPECT_FALSE(preview.state().shown);
}

// Unlike the preview, the news loader keeps animating behind its placeholder after a failure. A
// later success clears both flags, and a later failure sets both again, so one loader can be
// reused. Three downloads give three change notices in all.
TEST(data_images, NewsFailureKeepsAnimationRunning) {
    FakeFetcher fetcher;
    DownloadNewsImg news(fetcher);
    int changes = 0;
    news.changed = [&] { ++changes; };
    news.StartDownloadingPreviewImage(QString("http://h/n.png"), false);
    fetcher.answer(picture(8, 8));
    EXPECT_TRUE(news.state().placeholder);
    EXPECT_TRUE(news.state().animating);
    news.StartDownloadingPreviewImage(QString("http://h/n.png"), false);
    fetcher.answer(picture(20, 10));
    EXPECT_FALSE(news.state().placeholder);
    EXPECT_FALSE(news.state().animating);
    news.StartDownloadingPreviewImage(QString("http://h/n.png"), false);
    fetcher.answer(std::nullopt); // no response fails like a bad picture
    EXPECT_TRUE(news.state().placeholder);
    EXPECT_TRUE(news.state().animating);
    EXPECT_EQ(changes, 3);
}

TEST(data_images, PaddockPhotoWaitsForActivePageAndLoadsOnce) {
    FakeFetcher fetcher;
    DownloadPadImage pad(fetcher);
    // The prefix is followed by "p_", the two ids joined by "_", and ".jpg". Each id is
    // percent-encoded: "r 1" becomes "r%201", and "a/b" becomes "a%2Fb", so its slash can't add a
    // path segment.
    pad.URL = DownloadPadImage::PhotoURL("http://h/paddock/p_", "r 1", "a/b");
    EXPECT_EQ(pad.URL, "http://h/paddock/p_p_r%201_a%2Fb.jpg");

    pad.SetActive(false);
    bool ended = false;
    // On an inactive page the end callback runs at once although nothing was fetched, so a caller
    // waiting for it isn't held up. The request is remembered and goes out when the page becomes
    // active.
    pad.StartDownloadingPaddockImage([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(fetcher.pending.empty());
    EXPECT_TRUE(pad.state().animating);
    pad.SetActive(true);
    ASSERT_EQ(fetcher.pending.size(), 1u);
    fetcher.answer(std::nullopt); // no response counts as a failed picture
    EXPECT_TRUE(pad.state().placeholder);
    EXPECT_FALSE(pad.state().animating);
    // The failed picture is held like a real one, which is why the later calls don't fetch again.
    EXPECT_TRUE(pad.DownloadedTexture().has_value());

    pad.SetActive(false);
    pad.SetActive(true);
    pad.StartDownloadingPaddockImage();
    EXPECT_TRUE(fetcher.pending.empty()); // held photo: never asked again

    // A request made while inactive is dropped when the page goes inactive again first.
    DownloadPadImage other(fetcher);
    other.URL = "http://h/x.jpg";
    other.SetActive(false);
    other.StartDownloadingPaddockImage();
    other.SetActive(false);
    other.SetActive(true);
    EXPECT_TRUE(fetcher.pending.empty());

    // With no URL set, the start is ignored even on a page never made inactive, and the animation
    // goes on.
    DownloadPadImage empty(fetcher);
    empty.StartDownloadingPaddockImage();
    EXPECT_TRUE(fetcher.pending.empty());
    EXPECT_TRUE(empty.state().animating);
}

// The body decides, not the status: a PNG sent with 404 is a good picture. An HTML body still
// yields an image, but one that IsFailedPicture() recognises, while a missing response yields
// nullopt, which counts as failed as well.
TEST(data_images, HttpFetcherDecodesWhateverTheStatus) {
    const QByteArray png = hn::testing::encoded(picture(16, 9), "PNG");
    struct Case {
        const char* name;
        std::optional<HttpResponse> response;
        bool answered;
        bool failed;
    };
    const Case cases[] = {
        {"picture", HttpResponse{200, png, {}}, true, false},
        {"picture on an error status", HttpResponse{404, png, {}}, true, false},
        {"html error page", HttpResponse{500, "<html>oops</html>", {}}, true, true},
        {"no response", std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        CannedHttp http;
        http.reply.state = c.response ? RequestState::Done : RequestState::Error;
        http.reply.response = c.response;
        HttpImageFetcher fetcher(http);
        // The outer optional tells whether the callback ran at all, the inner one whether there
        // was a response. A single level couldn't tell "never called" from "called with nullopt".
        std::optional<std::optional<QImage>> got;
        auto request = fetcher.fetch("http://h/p.png", [&](std::optional<QImage> image) { got = image; });
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(got->has_value(), c.answered) << c.name;
        EXPECT_EQ(IsFailedPicture(*got), c.failed) << c.name;
        ASSERT_EQ(http.seen.size(), 1u);
        EXPECT_TRUE(http.seen[0].headers.isEmpty()) << c.name;
    }
}

TEST(data_tips_price, CellShowsDashUntilPriced) {
    TipsPriceLazyLoad cell;
    EXPECT_EQ(cell.PriceText(), "-");
    cell.StartLazyLoading("Ascot", "e1", "o1");
    EXPECT_EQ(cell.PriceText(), "-");
    EXPECT_EQ(cell.BmOutcomeId(), "o1");
    cell.FinalizeOddsValue("5/2");
    EXPECT_EQ(cell.PriceText(), "5/2");
    // An empty price brings the dash back instead of leaving "5/2" or a blank cell.
    cell.FinalizeOddsValue("");
    EXPECT_EQ(cell.PriceText(), "-");
    EXPECT_FALSE(cell.IsBestPriceGuranteed());
    cell.SetBestPriceGuranteed(true);
    EXPECT_TRUE(cell.IsBestPriceGuranteed());
    EXPECT_EQ(TipsPriceLazyLoad::RemoveDigits("123"), "");
    EXPECT_EQ(TipsPriceLazyLoad::RemoveDigits("a1b2c"), "abc");
}
