#pragma once

#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace zur {

/// The JSON objects of a program's output, one a line. An empty line is skipped.
inline std::vector<QJsonObject> json_lines(QByteArrayView output)
{
    std::vector<QJsonObject> lines;
    for (const QByteArray& line : output.toByteArray().split('\n'))
        if (!line.isEmpty())
            lines.push_back(QJsonDocument::fromJson(line).object());
    return lines;
}

} // namespace zur
