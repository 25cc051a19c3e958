#pragma once

#include <QImage>
#include <QString>

// Composes the snake picture: the body band described in bodyPath, with the
// head drawing headSvgPath laid over its top end.
QImage composeSchlangenbild(const QString& headSvgPath, const QString& bodyPath);
