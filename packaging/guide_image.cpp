// Makes a screenshot of the program small enough for the user guide: crops it, scales it to a
// width and stores it with at most 256 colours, undithered (the window's flat colours stay clean).
//   guide_image IN.png OUT.png WIDTH [X Y W H]
#include <QImage>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 8) {
        std::fprintf(stderr, "usage: guide_image IN.png OUT.png WIDTH [X Y W H]\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "guide_image: cannot read %s\n", argv[1]);
        return 1;
    }
    int numbers[5] = {0, 0, 0, 0, 0};
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        numbers[i - 3] = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || numbers[i - 3] < 0) {
            std::fprintf(stderr, "guide_image: bad number %s\n", argv[i]);
            return 2;
        }
    }
    if (argc == 8) image = image.copy(numbers[1], numbers[2], numbers[3], numbers[4]);
    const int width = numbers[0];
    if (width > 0 && width < image.width())
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG", 9)) {
        std::fprintf(stderr, "guide_image: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
