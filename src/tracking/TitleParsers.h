#pragma once

#include "tracking/CreativeAppInfo.h"

#include <QStringList>

#include <optional>

// Turn one window title of a watched application into the document open in it, or into nothing when
// the title names no document (a start screen, a panel, a dialog, the application's own name).
// Pure functions of the title.
namespace tolm {

// Hands the title to the parser of the application code; a code without a parser gives nothing.
std::optional<CreativeAppInfo> parseTitle(const QString &code, const QString &title);

std::optional<CreativeAppInfo> parsePremiereTitle(const QString &title);     // "Pr"
std::optional<CreativeAppInfo> parseAfterEffectsTitle(const QString &title); // "Ae"
std::optional<CreativeAppInfo> parsePhotoshopTitle(const QString &title);    // "Ps"
std::optional<CreativeAppInfo> parseIllustratorTitle(const QString &title);  // "Ai"
std::optional<CreativeAppInfo> parseInDesignTitle(const QString &title);     // "Id"
std::optional<CreativeAppInfo> parseLightroomTitle(const QString &title);    // "Lr"
std::optional<CreativeAppInfo> parseCapCutTitle(const QString &title);       // "Cap"
std::optional<CreativeAppInfo> parseCanvaTitle(const QString &title);        // "Cvn"
std::optional<CreativeAppInfo> parseResolveTitle(const QString &title);      // "DVR"
std::optional<CreativeAppInfo> parseBlenderTitle(const QString &title);      // "Bnd"
std::optional<CreativeAppInfo> parseFigmaTitle(const QString &title);        // "Fg"
std::optional<CreativeAppInfo> parseLogicTitle(const QString &title);        // "Lo"
std::optional<CreativeAppInfo> parseXcodeTitle(const QString &title);        // "Xco"

// Office documents ("Doc", "Xls", "Ppt", "Pgs", "Num", "Key"): the title without the application's name,
// the " — Edited" mark and one of the given extensions (lower case).
std::optional<CreativeAppInfo> parseDocumentTitle(const QString &code, const QString &title,
                                                  const QStringList &applicationNames,
                                                  const QStringList &extensions);

} // namespace tolm
