#pragma once

// The records that `UserDatas` holds by pointer, for the few source files that create, read or write all of them.

#include "cues/boxes/user_gift_data.h"
#include "cues/collection/cue_datas.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/event_mode/user_event_mode.h"
#include "progression/event_mode/user_mode_event_data.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "progression/slot/user_game777_data.h"
#include "progression/wheel/user_wheel_lucky.h"
#include "shop/cosmetics/table_datas.h"
#include "shop/cosmetics/user_avatar_data.h"
#include "shop/cosmetics/user_border_data.h"
#include "shop/offers/user_package_offer.h"
#include "shop/video_bonus/video_bonus_data.h"
#include "shop/vip/user_vip_data.h"
