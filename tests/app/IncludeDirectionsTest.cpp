// Folders of src/ include each other in one direction only: a circle of includes between folders, or
// between the rooms they lie in (platform/linux belongs to platform/), is a fault of the layering.
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

using namespace tolm::test;

namespace {

// From folder to folder, with one include that makes the edge ("shell/StatusIconPainter.cpp includes
// graphics/PictureBlend.h").
using IncludeGraph = QMap<QString, QMap<QString, QString>>;

// The first `depth` parts of a folder path ("platform/linux" at depth 1 is "platform").
QString leading(const QString &folder, int depth)
{
    return folder.section(u'/', 0, depth - 1);
}

// Which folder includes which, over every source file under `src`; folders cut to `depth` parts.
IncludeGraph includeGraph(const QString &src, int depth)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"),
                                            QRegularExpression::MultilineOption);
    IncludeGraph graph;
    const QDir root(src);
    QDirIterator files(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        const QString from = leading(QFileInfo(path).path(), depth);
        QFile file(files.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : include.globalMatch(text)) {
            const QString included = match.captured(1);
            const QString folder = QFileInfo(included).path();
            if (folder == QLatin1String(".") || !QFileInfo::exists(root.filePath(included)))
                continue; // beside the file, or not ours
            const QString to = leading(folder, depth);
            if (to != from)
                graph[from].insert(to, path + QStringLiteral(" includes ") + included);
        }
    }
    return graph;
}

// Every circle of the graph, each as the includes that close it.
QStringList circles(const IncludeGraph &graph)
{
    QStringList found;
    QMap<QString, int> state; // 1 on the path being walked, 2 done
    QStringList path;
    std::function<void(const QString &)> walk = [&](const QString &folder) {
        state[folder] = 1;
        path << folder;
        const QMap<QString, QString> targets = graph.value(folder);
        for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
            if (state.value(it.key()) == 1) {
                QStringList steps;
                for (qsizetype i = path.indexOf(it.key()); i < path.size(); ++i) {
                    const QString &next = i + 1 < path.size() ? path[i + 1] : it.key();
                    steps << graph.value(path[i]).value(next);
                }
                found << steps.join(QStringLiteral("; "));
            } else if (state.value(it.key()) == 0) {
                walk(it.key());
            }
        }
        path.removeLast();
        state[folder] = 2;
    };
    for (auto it = graph.cbegin(); it != graph.cend(); ++it) {
        if (state.value(it.key()) == 0)
            walk(it.key());
    }
    return found;
}

} // namespace

TEST(IncludeDirections, TheCheckFindsACircle)
{
    IncludeGraph graph;
    graph["model"].insert("platform", "model/Client.h includes platform/Clock.h");
    graph["platform"].insert("model", "platform/linux/Tray.cpp includes model/Blend.h");
    graph["shell"].insert("model", "shell/Icon.cpp includes model/Blend.h");
    EXPECT_EQ(circles(graph).size(), 1);
    graph["platform"].remove("model");
    EXPECT_TRUE(circles(graph).isEmpty());
}

TEST(IncludeDirections, NoTwoFoldersOfTheSourcesIncludeEachOther)
{
    const QString src = sourceDir() + QStringLiteral("/src");
    // The rooms of src/ (platform/ with its backends), and every folder on its own.
    for (const int depth : {1, 16}) {
        const IncludeGraph graph = includeGraph(src, depth);
        ASSERT_TRUE(graph.contains(QStringLiteral("app"))) << "no includes found under " << src.toStdString();
        const QStringList found = circles(graph);
        EXPECT_TRUE(found.isEmpty()) << "folders in a circle:\n" << found.join(u'\n').toStdString();
    }
}
