#include "assets/SpriteLists.h"

#include <QImage>
#include <future>
#include <mutex>

namespace folianto {

namespace {

SpriteLists decode() {
    SpriteLists lists;
    lists.ImageList1 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList1.png")), QSize(34, 34));
    lists.ImageList2 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList2.png")), QSize(130, 100));
    lists.ImageList3 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList3.png")), QSize(100, 100));
    lists.ImageList4 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList4.png")), QSize(68, 68));
    return lists;
}

std::mutex preloadMutex;
std::future<SpriteLists> preloaded;

}  // namespace

SpriteLists SpriteLists::load() {
    std::future<SpriteLists> ready;
    {
        std::lock_guard lock(preloadMutex);
        ready = std::move(preloaded);
    }
    return ready.valid() ? ready.get() : decode();
}

void SpriteLists::preload() {
    std::lock_guard lock(preloadMutex);
    if (!preloaded.valid()) preloaded = std::async(std::launch::async, decode);
}

}  // namespace folianto
