/*
 * Empties token values but keeps their labels: "access_token=abc&x=1" becomes "access_token=&x=1".
 */
#include "services/logging/blank_tokens.h"

#include <QRegularExpression>

QString BlankTokens(QString line) {
    static const QRegularExpression inAddress(R"((access_token=)[^&\s]*)");
    static const QRegularExpression inJson(R"re(("\w*[tT]oken"\s*:\s*")(?:[^"\\]++|\\.)*+)re");
    return line.replace(inAddress, "\\1").replace(inJson, "\\1");
}
