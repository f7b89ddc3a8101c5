#pragma once

#include <QString>

/// Makes a line fit for the log: access tokens in addresses, and purchase and push tokens in JSON, lose their values.
QString BlankTokens(QString line);
