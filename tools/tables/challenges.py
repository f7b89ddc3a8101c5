#!/usr/bin/env python3
"""Writes ChallengeConfigs.json: one challenge a fortnight, back to back, for ten years."""

import json
from datetime import datetime, timedelta, timezone
from itertools import cycle
from pathlib import Path

CONFIGS = Path(__file__).resolve().parents[2] / "assets/Games/Configs"
FIRST_START = datetime(2026, 11, 23, tzinfo=timezone.utc)
LAST_END = datetime(2037, 1, 1, tzinfo=timezone.utc)
LENGTH = timedelta(days=14)

WIN_ROOM, WIN_TOURNAMENT = 1, 2
ROOM_TABLES = {WIN_ROOM: "GameRoomConfigs", WIN_TOURNAMENT: "TournamentRoomConfigs"}
GOAL_ICONS = {WIN_ROOM: "Art/Icons/ball_8", WIN_TOURNAMENT: "Art/Icons/trophy"}
RARE_TIER, EVENT_TIER = 3, 999

# Goals as (kind, room, wins). Five sets against an even number of prizes, so that no cue always takes the hardest.
GOAL_SETS = [
    [(WIN_ROOM, 1, 6), (WIN_ROOM, 2, 4), (WIN_TOURNAMENT, 0, 1)],
    [(WIN_ROOM, 2, 6), (WIN_ROOM, 3, 3), (WIN_TOURNAMENT, 1, 1)],
    [(WIN_ROOM, 0, 8), (WIN_ROOM, 1, 6), (WIN_TOURNAMENT, 0, 2)],
    [(WIN_ROOM, 3, 5), (WIN_ROOM, 4, 2), (WIN_TOURNAMENT, 2, 1)],
    [(WIN_ROOM, 2, 8), (WIN_TOURNAMENT, 0, 2), (WIN_TOURNAMENT, 1, 1)],
]


def rows(table):
    return json.loads((CONFIGS / f"{table}.json").read_text())["configs"]


def prizes():
    """Event cues, which nothing else gives, in turn with rare ones."""
    event, rare = ([cue for cue in rows("ShopCueConfigs") if cue["tier"] == tier] for tier in (EVENT_TIER, RARE_TIER))
    for pair in zip(cycle(event), cycle(rare)):
        yield from pair


def goal(index, kind, room_id, wins):
    room = next(room for room in rows(ROOM_TABLES[kind]) if room["id"] == room_id)
    return {"id": index, "type": kind, "actionid": room_id, "total": wins, "sprIcon": GOAL_ICONS[kind],
            "sprBg": room["sprBackground"]}


def challenges():
    for index, (cue, goals) in enumerate(zip(prizes(), cycle(GOAL_SETS))):
        start = FIRST_START + index * LENGTH
        if start >= LAST_END:
            return
        yield {"id": 1000 + index, "name": cue["cueName"], "timeStart": int(start.timestamp()),
               "timeEnd": int((start + LENGTH).timestamp()), "reward": {"cues": {"id": cue["id"], "level": 1}},
               "challenges": [goal(position, *wanted) for position, wanted in enumerate(goals)]}


if __name__ == "__main__":
    lines = ",\n".join(f"    {json.dumps(challenge)}" for challenge in challenges())
    (CONFIGS / "ChallengeConfigs.json").write_text(f'{{\n  "challenges": [\n{lines}\n  ]\n}}\n')
