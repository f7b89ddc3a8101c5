#pragma once

#include <QString>
#include <memory>

#include "progression/missions/mission_type.h"

class MissionData;

/// What differs between the kinds of mission: the texts, and where the "go" button leads.
class MissionTarget {
public:
    /// Null for `NONE` and for a number that names no kind.
    static std::unique_ptr<MissionTarget> Create(MissionType type);
    virtual ~MissionTarget() = default;

    /// Takes the player to where the mission can be done.
    virtual void DoMisison(const MissionData&) const {}
    QString GetName(const MissionData& data) const;
    /// The label of the "go" button.
    virtual QString GetPlay() const;
};
