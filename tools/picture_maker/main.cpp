// Builds the program's pictures from their editable sources:
//   picture_maker [--sources <folder>] <output folder>
// writes bildtafel.bmp, schlangenbild.bmp, fenstersymbol.ico and gorbel.png.

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

#include "bildtafel.h"
#include "ico_writer.h"
#include "palette_grid.h"
#include "schlangenbild.h"

namespace {

// QImage::save picks the format from the file suffix and returns false on failure, which is turned
// into an exception here.
void saveImage(const QImage& image, const QString& path) {
  if (!image.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

void saveBytes(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  // A short write counts as a failure too.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

// Each builder throws std::runtime_error on missing or malformed sources, and this stops the
// remaining pictures from being written.
void makePictures(const QDir& sources, const QDir& output) {
  saveImage(composeBildtafel(sources.filePath(QStringLiteral("tiere"))),
            output.filePath(QStringLiteral("bildtafel.bmp")));
  saveImage(composeSchlangenbild(sources.filePath(QStringLiteral("schlangenbild-kopf.svg")),
                                 sources.filePath(QStringLiteral("schlangenbild-koerper.txt"))),
            output.filePath(QStringLiteral("schlangenbild.bmp")));

  const PaletteGrid large =
      readPaletteGrid(sources.filePath(QStringLiteral("fenstersymbol-32.txt")), 32);
  const PaletteGrid small =
      readPaletteGrid(sources.filePath(QStringLiteral("fenstersymbol-16.txt")), 16);
  // The 32-pixel image is listed first in the icon, ahead of the 16-pixel one.
  saveBytes(icoBytes({large, small}), output.filePath(QStringLiteral("fenstersymbol.ico")));
  // The PNG keeps the large icon's transparency as alpha.
  saveImage(toImage(large), output.filePath(QStringLiteral("gorbel.png")));
}

}  // namespace

int main(int argc, char* argv[]) {
  // SVG rendering needs a GUI application, but this tool never shows a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform variable must be set before the application is constructed, since construction
  // loads the platform plugin.
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Builds the game's pictures from their sources."));
  parser.addHelpOption();
  const QCommandLineOption sourcesOption(
      QStringLiteral("sources"), QStringLiteral("Folder with the picture sources."),
      QStringLiteral("folder"), QStringLiteral(PICTURE_SOURCES_DIR));
  parser.addOption(sourcesOption);
  parser.addPositionalArgument(QStringLiteral("output"),
                               QStringLiteral("Folder to write the pictures into."));
  parser.process(app);
  // Exactly one output folder is required; showHelp prints the usage and exits the process with
  // code 2.
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);

  const QDir output(parser.positionalArguments().constFirst());
  // mkpath also creates any missing parent folders.
  if (!output.exists() && !QDir().mkpath(output.path())) {
    std::fprintf(stderr, "picture_maker: cannot create %s\n", qPrintable(output.path()));
    return 1;
  }
  try {
    makePictures(QDir(parser.value(sourcesOption)), output);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "picture_maker: %s\n", error.what());
    return 1;
  }
  return 0;
}
