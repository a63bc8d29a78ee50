// Any bytes at all as a lesson file. Reading either refuses them with a reason or gives a lesson
// that a solid can show: its points all picked, with a section for three, every vertex finite;
// it paints without fault and is written and read back as itself. A pupil's attempt is carried
// out again as opening it in the window does, every action kept in the record as it came.
#include "catalogue/revolution.h"
#include "lesson/lessonfile.h"
#include "lesson/picture.h"
#include "practise/practise.h"
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "lesson_fuzz: %s\n", what);
    std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Lesson lesson;
    try {
        lesson = LessonFromJson(json);
    } catch (const LessonError&) {
        return 0;
    }
    const std::unique_ptr<gxObject> solid =
        BuildLessonSolid(lesson, lesson.Preferences.value_or(DefaultDrawingPreferences), nullptr, 120, 90);
    if (solid->PickedCount != int32_t(lesson.Points.size()))
        fail("a point of an accepted lesson was not picked");
    if (solid->PickedCount == 3 && solid->SectionCount < 3)
        fail("three points of an accepted lesson make no section");
    for (const Point3D& v : solid->Vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            fail("a vertex is not finite");
    PngPicture(*solid, {120, 90}, {});
    if (solid->PickedCount == 3 && !lesson.Attempt.empty()) {
        Practise practise(*solid, PickedInput(*solid));
        if (practise.valid()) {
            for (const Practise::Action& action : lesson.Attempt)
                practise.apply(action);
            // Actions after the section is finished are not taken.
            const std::vector<Practise::Action> kept = practise.record();
            const bool all = kept == lesson.Attempt;
            const bool upToTheEnd = practise.finished() && kept.size() <= lesson.Attempt.size() &&
                                    std::equal(kept.begin(), kept.end(), lesson.Attempt.begin());
            if (!all && !upToTheEnd)
                fail("the attempt carried out again is not the attempt read");
        }
    }
    try {
        if (!(LessonFromJson(LessonToJson(lesson)) == lesson))
            fail("the lesson written does not read back as itself");
    } catch (const LessonError& e) {
        fail(e.what());
    }
    ReleaseGeneratedBuffers();
    return 0;
}
