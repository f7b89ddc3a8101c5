/*
 * Keeps the login event and stores the auto-login setting.
 */
#include "services/social/play_service_helper.h"

#include "platform/engine/world.h"
#include "platform/storage/preferences.h"

Event<bool, QString>& PlayServiceHelper::OnLoggedIn() {
    // A type of its own, by which World::Local can tell this event from others.
    struct Events {
        Event<bool, QString> loggedIn;
    };
    return World::Local<Events>().loggedIn;
}

void PlayServiceHelper::SetAutoLogin(int value) {
    Preferences::Instance().SetInt(KEY_AUTO_LOGIN, value);
    Preferences::Instance().Flush();
}
