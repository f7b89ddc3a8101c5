/*
 * Pauses the game clock behind a login page and builds Graph picture paths.
 */
#include "services/social/c_social_manager.h"

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/net/http.h"

void CSocialManager::HandleHideGame(bool isGameShown) {
    Clock::SetTimeScale(isGameShown ? 1 : 0);
}

// Each option starts with "&", so "?g" stands in front as a first parameter without a value. Id 42
// with width 100 gives "/42/picture?g&width=100"; without options the path stays bare.
QString CSocialManager::GetPictureQuery(const QString& facebookID, std::optional<int> width, std::optional<int> height,
                                        const QString& type, bool onlyURL) {
    QString options;
    if (width) options += Format("&width={0}", *width);
    if (height) options += Format("&height={0}", *height);
    if (!type.isEmpty()) options += "&type=" + Http::Escape(type);
    if (onlyURL) options += "&redirect=false";

    const QString path = Format("/{0}/picture", Http::Escape(facebookID));
    return options.isEmpty() ? path : path + "?g" + options;
}
