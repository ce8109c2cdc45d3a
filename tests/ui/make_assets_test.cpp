#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace vortane {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The committed pictures are the drawing program's output, so that anyone can change the art
// by changing the code, and nobody by hand.
TEST(MakeAssetsTest, RedrawsTheCommittedPicturesByteForByte) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  QProcess tool;
  tool.start(QStringLiteral(VORTANE_MAKE_ASSETS), {out.path()});
  ASSERT_TRUE(tool.waitForFinished(50000));
  ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

  const QStringList png = {QStringLiteral("*.png")};
  const QStringList committed =
      QDir(QStringLiteral(VORTANE_ASSETS_DIR)).entryList(png, QDir::Files);
  const QStringList drawn = QDir(out.path()).entryList(png, QDir::Files);
  ASSERT_EQ(drawn, committed);
  for (const QString& name : committed) {
    EXPECT_EQ(Contents(QDir(out.path()).filePath(name)),
              Contents(QDir(QStringLiteral(VORTANE_ASSETS_DIR)).filePath(name)))
        << name.toStdString() << " differs from what make-assets draws";
  }
}

TEST(MakeAssetsTest, WritesAContactSheetOfEveryPicture) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString sheet = QDir(out.path()).filePath(QStringLiteral("sheet.png"));
  QProcess tool;
  tool.start(QStringLiteral(VORTANE_MAKE_ASSETS), {QStringLiteral("--contact-sheet"), sheet});
  ASSERT_TRUE(tool.waitForFinished(50000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const QImage image(sheet);
  // Thirteen cards a row: four rows of faces and one of the other pictures.
  EXPECT_GE(image.width(), 13 * 71);
  EXPECT_GE(image.height(), 5 * 96);
}

}  // namespace
}  // namespace vortane
