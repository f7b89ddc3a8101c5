/*
 * Drives the shared picture cache against a small HTTP server run by the test, and compares three
 * records: the sprites handed to callbacks, the bytes the cache says it keeps, and the requests
 * the server saw. The fixture's Fetch waits for the answer, so a test reads as a plain sequence,
 * while Kept looks a picture up without waiting. Tests with several callers at once go to the
 * cache directly and gather the answers in a list. A refused picture arrives as an empty sprite.
 */
#include "platform/net/picture_cache.h"

#include <QThread>
#include <mutex>

#include "support/huge_pictures.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

constexpr QSize kAvatar(256, 256);
constexpr qsizetype kAvatarBytes = 256 * 256 * 4;

QByteArray EncodedPicture(QSize size, const char* format) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

class PictureCacheTest : public OnlineTest {
protected:
    PictureCacheTest() {
        // Stands in for names that a test has not registered with Reply. The huge picture is
        // encoded once and captured, so repeated requests share the same bytes.
        server.handler = [huge = HugePicture()](const HttpRequest&) { return HttpResponse{200, huge}; };
    }

    Sprite Fetch(const QString& name, QSize largest = kAvatar) {
        std::vector<Sprite> answers;
        cache().Fetch(server.Url() + name, largest,
                      {Owner(), [&](const Sprite& picture) { answers.push_back(picture); }});
        // The callback must come from the event loop, not from inside the call, or a caller would
        // be answered before it had finished asking.
        EXPECT_TRUE(answers.empty()) << "answered inside the request";
        EXPECT_TRUE(Reaches(answers, 1)) << name.toStdString();
        // The expectations above do not stop the function, so an answer that never came must not
        // reach front() on an empty vector.
        return answers.empty() ? Sprite() : answers.front();
    }

    QSize PixelsOf(const QString& name) { return Resources::SpritePixels(Fetch(name)).size(); }
    Sprite Kept(const QString& name) { return cache().Find(server.Url() + name, kAvatar); }
    qsizetype Downloads() const { return server.requests.size(); }
    static PictureCache& cache() { return PictureCache::Instance(); }

    TestHttpServer server;
};

TEST_F(PictureCacheTest, KeepsEachPictureNoLargerThanItIsDrawn) {
    server.Reply("huge.jpg", EncodedPicture({2048, 1024}, "jpeg"));
    server.Reply("small.png", EncodedPicture({40, 30}, "png"));

    EXPECT_EQ(PixelsOf("huge.png"), kAvatar);
    // The shape is kept while the longer side shrinks to the limit: 2048x1024 divided by 8 is
    // 256x128.
    EXPECT_EQ(PixelsOf("huge.jpg"), QSize(256, 128));
    EXPECT_EQ(PixelsOf("small.png"), QSize(40, 30)) << "a small picture is not blown up";
    // The default picture is square, so the lower side of a 716x360 limit decides and it becomes
    // 360x360.
    EXPECT_EQ(Resources::SpritePixels(Fetch("wide.png", {716, 360})).size(), QSize(360, 360));
    // Four bytes a pixel at the reduced sizes: 262144 + 131072 + 4800 + 518400 = 916416.
    EXPECT_EQ(cache().KeptBytes(), kAvatarBytes + kAvatarBytes / 2 + 40 * 30 * 4 + 360 * 360 * 4);
}

TEST_F(PictureCacheTest, OnlyAModestPngOrJpegFromTheWebIsKept) {
    // One plain colour packs into few bytes, so it is the width of 5000 pixels that has to rule
    // this one out, not the download's length.
    server.Reply("unpacks-too-large.png", EncodedPicture({5000, 2}, "png"));
    server.Reply("a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
    server.Reply("gone.png", EncodedPicture({40, 30}, "png"), 404);
    server.Reply("too-long.png", EncodedPicture({40, 30}, "png") + QByteArray(HttpRequest::kMaxPictureBytes, 0));
    for (const char* name : {"unpacks-too-large.png", "a.svg", "gone.png", "too-long.png"})
        EXPECT_TRUE(Fetch(name).isEmpty()) << name;
    EXPECT_EQ(cache().KeptBytes(), 0);

    std::vector<Sprite> answers;
    for (const char* address : {"file:///etc/passwd", "5", ""})
        cache().Fetch(address, kAvatar, {Owner(), [&](const Sprite& picture) { answers.push_back(picture); }});
    ASSERT_TRUE(Reaches(answers, 3));
    EXPECT_EQ(answers, std::vector<Sprite>(3));
    // The four names above made one request each; the three addresses that are not web addresses
    // were answered without one.
    EXPECT_EQ(Downloads(), 4);
}

TEST_F(PictureCacheTest, FollowsNoRedirectToAnotherOrigin) {
    TestHttpServer elsewhere;
    elsewhere.Reply("a.png", EncodedPicture({40, 30}, "png"));
    server.Redirect("away.png", elsewhere.Url() + "a.png", 302);
    EXPECT_TRUE(Fetch("away.png").isEmpty());
    // An empty answer alone could also follow from a download that was thrown away; this shows
    // that the second server was not contacted.
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}

TEST_F(PictureCacheTest, StaysWithinItsBudgetByDroppingTheLeastRecentlyUsed) {
    cache().budgetBytes = 3 * kAvatarBytes;
    Fetch("a.png");
    const Sprite b = Fetch("b.png");
    Fetch("c.png");
    // This lookup counts as a use. It makes b the least recently used, so b and not a gives way to
    // d.
    EXPECT_FALSE(Kept("a.png").isEmpty());

    Fetch("d.png");
    EXPECT_EQ(cache().KeptBytes(), 3 * kAvatarBytes);
    EXPECT_TRUE(Kept("b.png").isEmpty());
    EXPECT_FALSE(Resources::HasSprite(b)) << "its pixels are let go";
    // Looking them up in this order leaves a as the oldest, which is why fetching b again pushes a
    // out.
    for (const char* name : {"a.png", "c.png", "d.png"}) EXPECT_FALSE(Kept(name).isEmpty()) << name;

    Fetch("b.png");
    EXPECT_EQ(Downloads(), 5) << "a picture let go is downloaded again";
    EXPECT_TRUE(Kept("a.png").isEmpty());
}

TEST_F(PictureCacheTest, DecodesOnAWorkerOnceForEveryoneWaiting) {
    std::mutex mutex;
    std::vector<QThread*> decoders;
    cache().decode = [&mutex, &decoders](const QByteArray& bytes, QSize largest) {
        // The hook runs off the main thread, so the list it shares with the test is guarded.
        const std::scoped_lock lock(mutex);
        decoders.push_back(QThread::currentThread());
        return PictureCache::Decode(bytes, largest);
    };
    std::vector<Sprite> answers;
    for (int asking = 0; asking < 3; ++asking)
        cache().Fetch(server.Url() + "a.png", kAvatar,
                      {Owner(), [&](const Sprite& picture) { answers.push_back(picture); }});
    ASSERT_TRUE(Reaches(answers, 3));

    EXPECT_EQ(Downloads(), 1);
    ASSERT_EQ(decoders.size(), 1u);
    EXPECT_NE(decoders.front(), QThread::currentThread());
    EXPECT_EQ(answers, std::vector<Sprite>(3, Kept("a.png")));
}

TEST_F(PictureCacheTest, AFetchNobodyWaitsForAnyMoreIsNotStarted) {
    std::vector<Sprite> answers;
    for (int place = 0; place < 2 * PictureCache::kFetchesAtOnce; ++place) {
        // The row is destroyed at the end of each pass, which leaves its request without an owner.
        // Requests already under way go on, and those still queued are dropped. Were the limit 4,
        // eight rows would ask, four would go out, and the wanted picture would make five.
        QObject row;
        cache().Fetch(server.Url() + QString("%1.png").arg(place), kAvatar, {&row, [](const Sprite&) {}});
    }
    cache().Fetch(server.Url() + "wanted.png", kAvatar,
                  {Owner(), [&](const Sprite& picture) { answers.push_back(picture); }});
    ASSERT_TRUE(Reaches(answers, 1));
    EXPECT_EQ(Downloads(), PictureCache::kFetchesAtOnce + 1);
}

}  // namespace
