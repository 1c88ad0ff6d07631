#pragma once

#include <QString>
#include <Qt>

// The masks and formats the columns of the shop's tables carry.
inline const QString kDatumMaske = QStringLiteral("!90/90/0000;1;_");
inline const QString kGeburtsdatumMaske = QStringLiteral("!99/99/0000;1;_");
inline const QString kFormatZweiStellen = QStringLiteral("#0.00");
inline const QString kFormatEineStelle = QStringLiteral("#0.0");

// Numbers are right-aligned unless a column says otherwise; customer and order numbers read as names.
inline constexpr Qt::Alignment kStandard = {};
inline constexpr Qt::Alignment kLinks = Qt::AlignLeft | Qt::AlignVCenter;
