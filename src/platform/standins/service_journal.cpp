/*
 * Stamps each call with the current time and appends it to the journal's file.
 */
#include "platform/standins/service_journal.h"

#include "platform/engine/clock.h"

void ServiceJournal::Note(const QString& call, const QString& name, const QMap<QString, QString>& values) {
    file_.Append(Entry{Clock::UnixSeconds(), call, name, values});
}
