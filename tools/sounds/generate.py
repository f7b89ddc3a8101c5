#!/usr/bin/env python3
"""Synthesises every sound into assets/Sounds and lists them in SoundConfigs.json. Needs oggenc (vorbis-tools)."""

import json
import random
import struct
import subprocess
from pathlib import Path

import interface_sounds as interface
import table_sounds as table
from synth import RATE

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Key: (recipe, peak level). The more often a sound is heard, the quieter it is.
SOUNDS = {
    "game_ball_collision_strong": (table.ball_on_ball, 0.7),
    "game_cue_collision_strong": (table.cue_on_ball, 0.7),
    "game_enter_pocket": (table.ball_in_pocket, 0.65),
    "RailHit": (table.ball_on_cushion, 0.5),
    "Break": (table.rack_breaks, 0.8),
    "Explosion": (table.explosion, 0.7),
    "button_click": (interface.button, 0.28),
    "sfx_button": (interface.confirm, 0.32),
    "snd_PanelIn": (interface.panel_slides, 0.14),
    "sfx_coins": (interface.coins, 0.28),
    "sfx_your_turn": (interface.your_turn, 0.3),
    "sfx_foul_ball": (interface.foul, 0.35),
    "sfx_win": (interface.match_ends, 0.5),
    "sfx_winTour": (interface.round_won, 0.55),
    "sfx_loseTour": (interface.round_lost, 0.4),
    "t_champion": (interface.champion, 0.6),
    "sfx_matching": (interface.searching, 0.2),
    "sfx_matchFound": (interface.opponent_found, 0.5),
    "sfx_ls_yellow": (interface.best_prize, 0.45),
    "sfx_ls_other": (interface.small_prize, 0.35),
    "sfx_ls_fail": (interface.miss, 0.35),
    "sfx_victoryBoxes_statPellet": (interface.pellet, 0.25),
    "sfx_victoryBoxes_upgradeCue": (interface.cue_upgraded, 0.45),
    "purchase_success": (interface.purchase, 0.42),
    "find": (interface.glint, 0.22),
    "sfx_pellet_start": (interface.card_flies, 0.22),
    "sfx_pellet_end": (interface.card_lands, 0.32),
    "snd_BoxFlash3": (interface.legendary_flash, 0.55),
    "Spin777": (interface.reels_spin, 0.4),
    "777HighWin": (interface.jackpot, 0.55),
    "wheel_ spin": (interface.wheel_spins, 0.35),
    "sfx_winnerImpact": (interface.impact, 0.5),
    "snd_BoxExp": (interface.box_bursts, 0.45),
    "rewards": (interface.reward_collected, 0.38),
    "snd_CompleteGift2": (interface.bonus_applied, 0.38),
    "spin_reward": (interface.reward_ready, 0.35),
    "ReadyItem": (interface.not_ready, 0.3),
}
LOOPS = {"sfx_matching"}


def render(key):
    recipe, peak = SOUNDS[key]
    random.seed(key)
    clip = recipe().normalised(peak)
    return clip if key in LOOPS else clip.trimmed()


def encode(clip, path):
    """The fixed stream serial keeps an unchanged sound byte for byte the same."""
    pcm = struct.pack(f"<{len(clip.samples)}h", *(round(sample * 32767) for sample in clip.samples))
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=5", "--serial=1",
                    f"--output={path}", "-"], input=pcm, check=True)


def main():
    folder, clip_table = ASSETS / "Sounds", ASSETS / "Games/Configs/SoundConfigs.json"
    folder.mkdir(parents=True, exist_ok=True)
    clip_table.parent.mkdir(parents=True, exist_ok=True)
    for key in SOUNDS:
        encode(render(key), folder / f"{key}.ogg")
    clip_table.write_text(json.dumps({"sounds": sorted(SOUNDS)}, indent=2) + "\n")


if __name__ == "__main__":
    main()
