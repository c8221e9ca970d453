// Writes a few small valid documents of both generations into a folder, as the fuzzer's
// starting corpus: vyx_fuzz_seeds <folder>.
#include "tests/editor/archive/FileBuilder.h"
#include "tests/editor/archive/SampleDocs.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Figure.h"

#include <fstream>
#include <string>

using namespace vyx;

namespace {

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 1.5 scheme: an object, an instance inside it, one outside any object, a process and
// an effect link (old type 6) from the process to the object. The types are the codes
// generation 1.5 stored (object 16, process 17, instance 18), as the file holds them.
std::vector<std::uint8_t> Old15() {
    using namespace filebuilder;
    Builder f;
    f.u16(1).newClass("VIEW_DATA").u16(5);
    Common o;
    o.l = 0, o.t = 0, o.r = 300, o.b = 200, o.type = 16, o.figureId = 1, o.thingId = 2;
    f.newClass("CVyxObj");
    common(f, o, false);
    texts(f);
    Common i = o;
    i.l = 10, i.t = 10, i.r = 60, i.b = 30, i.type = 18, i.figureId = 3, i.thingId = 4;
    f.newClass("CInstance");
    common(f, i, false);
    texts(f);
    i.l = 500, i.r = 550, i.figureId = 5, i.thingId = 6;
    f.classRef(5);
    common(f, i, false);
    texts(f);
    Common p = o;
    p.l = 400, p.r = 550, p.type = 17, p.figureId = 7, p.thingId = 8;
    f.newClass("CProcess");
    common(f, p, false);
    texts(f);
    Common l;
    l.type = 6;
    f.newClass("CLink");
    common(f, l, false);
    linkTail(f, false, {7, 1});
    f.i32(0).i32(1).i32(1);
    f.u16(1).newClass("CBaseFigure");
    f.i32(4).i32(0).i32(0).i32(0).i32(3).i32(0).i32(0).str("inst").str("").str("").i32(1);
    f.str("").str("").str("");
    f.i32(2).i32(9);
    return f.b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string dir = argv[1];
    ResetApp();
    {
        VyxDocument doc;
        samples::FillRich(doc, false);
        Write(dir + "/rich.vyx", archive::SaveToBytes(doc));
    }
    {
        VyxDocument doc;
        samples::FillLarge(doc, 12);
        Write(dir + "/small.vyx", archive::SaveToBytes(doc));
    }
    Write(dir + "/old15.vyx", Old15());
    return 0;
}
