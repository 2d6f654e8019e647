// Every picture of the program, and its twin at twice the size, as the
// framework decodes it for drawing: each pixel the colour of its palette
// entry in the file, read back here with the tests' own reader, and each
// pixel under an icon's mask fully transparent.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <string>

#include "BmpReader.h"
#include "framework/qt/FwGdi.h"
#include "framework/qt/FwPeer.h"
#include "framework/afxres.h"

namespace {

// Compares the decoded picture with the file's own pixels; the first
// difference is reported, with its place.
void ExpectSamePixels(const QImage& decoded, const DecodedPicture& file, bool icon)
{
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.width(), file.width);
    ASSERT_EQ(decoded.height(), file.height);
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < file.height; ++y)
        for (int x = 0; x < file.width; ++x) {
            const QRgb want = icon && file.IsTransparent(x, y) ? qRgba(0, 0, 0, 0)
                                                                : (0xFF000000u | file.palette[file.At(x, y)]);
            const QRgb got = argb.pixel(x, y);
            ASSERT_EQ(got, want) << "pixel " << x << "," << y << ": " << std::hex << got << " for " << want;
        }
}

TEST(PictureDecoding, EveryBitmapToItsFilesColours)
{
    const ResourceTable* table = AfxGetResourceTable();
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->nBitmaps, 0);
    ASSERT_EQ(table->nBitmaps2x, table->nBitmaps);
    for (int twice = 0; twice < 2; ++twice)
        for (int i = 0; i < table->nBitmaps; ++i) {
            const BinaryResource& r = twice ? table->bitmaps2x[i] : table->bitmaps[i];
            SCOPED_TRACE((twice ? "2x bitmap " : "bitmap ") + std::to_string(r.id));
            DecodedPicture file;
            std::string error;
            ASSERT_TRUE(ReadBmp(r.data, r.size, &file, &error)) << error;
            CBitmap bmp;
            ASSERT_TRUE(bmp.LoadBitmap(r.id));
            ExpectSamePixels(twice ? bmp.m_pPeer->qt->image2x : bmp.m_pPeer->qt->image, file, false);
        }
}

TEST(PictureDecoding, EveryIconToItsFilesColoursAndMask)
{
    const ResourceTable* table = AfxGetResourceTable();
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->nIcons, 0);
    ASSERT_EQ(table->nIcons2x, table->nIcons);
    for (int twice = 0; twice < 2; ++twice)
        for (int i = 0; i < table->nIcons; ++i) {
            const BinaryResource& r = twice ? table->icons2x[i] : table->icons[i];
            SCOPED_TRACE((twice ? "2x icon " : "icon ") + std::to_string(r.id));
            DecodedPicture file;
            std::string error;
            ASSERT_TRUE(ReadIco(r.data, r.size, &file, &error)) << error;
            HICON h = FwLoadIcon(r.id);
            ASSERT_NE(h, nullptr);
            ExpectSamePixels((twice ? h->pixmap2x : h->pixmap).toImage(), file, true);
        }
}

}  // namespace
