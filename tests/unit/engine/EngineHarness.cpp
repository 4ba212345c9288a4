#include "EngineHarness.h"

namespace orvo::test {

Session::Session(int32_t width, int32_t height, uint32_t seed)
    : w(width)
    , h(height)
    , gw(width / 8 + 1)
    , gh(height / 8 + 1)
    , gridA((size_t)gw * gh)
    , gridB(gridA.size())
    , cellA(gridA.size())
    , cellB(gridA.size())
    , pixA((size_t)width * height)
    , pixB(pixA.size())
    , colA(width)
    , colB(width)
    , rowA(height)
    , rowB(height)
    , zeroCol(width)
    , zeroRow(height)
    , wideA(pixA.size())
    , wideB(pixA.size())
    , source((size_t)strideOf(width) * height)
    , target(source.size()) {
    uint32_t s = seed * 2654435761u + 12345u;
    for (size_t i = 0; i < source.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        source[i] = (uint8_t)(s >> 24);
    }
}

void Session::waveStep(int mode, int32_t damping) {
    RoriveDerFun2(current(), previous(), previous(), gw, gh, damping);
    RoriveDerFun3(cellA.data(), cellB.data(), previous(), gw, gh);
    if (mode == 1) {
        RoriveDerFun4(pixA.data(), pixB.data(), cellA.data(), cellB.data(), gw, gh, w);
    } else {
        RoriveDerFun12(wideA.data(), cellA.data(), cellB.data(), gw, gh, w);
        RoriveDerFun13(wideB.data(), wideA.data(), w, h);
    }
    currentIsA = !currentIsA;
}

void Session::renderMouse(int mode) {
    if (mode == 1)
        RoriveDerFun5(pixA.data(), pixB.data(), source.data(), target.data(), w, h);
    else
        RoriveDerFun14(wideB.data(), source.data(), target.data(), w, h);
}

void Session::lines(int32_t phase, int32_t frequency, int32_t amplitude, double perspective) {
    RoriveDerFun9(colA.data(), colB.data(), w, phase, frequency, amplitude, perspective);
    RoriveDerFun9(rowA.data(), rowB.data(), h, phase, frequency, amplitude, perspective);
}

void Session::renderAuto(Dir d) {
    if (d == Dir::LeftRight || d == Dir::RightLeft)
        RoriveDerFun10(columnLine(d), source.data(), target.data(), w, h);
    else
        RoriveDerFun11(rowLine(d), source.data(), target.data(), w, h);
}

void Session::renderMixed(int mode, Dir d) {
    const bool horizontal = d == Dir::LeftRight || d == Dir::RightLeft;
    const int16_t* col = horizontal ? columnLine(d) : zeroCol.data();
    const int16_t* row = horizontal ? zeroRow.data() : rowLine(d);
    if (mode == 1) {
        RoriveDerFun6(pixA.data(), pixB.data(), col, row, source.data(), target.data(), w, h);
    } else {
        RoriveDerFun16(wideB.data(), wideA.data(), col, row, w, h);
        RoriveDerFun14(wideB.data(), source.data(), target.data(), w, h);
    }
}

bool Session::guardsIntact() const {
    for (const Guarded<int16_t>* b :
         {&gridA, &gridB, &cellA, &cellB, &pixA, &pixB, &colA, &colB, &rowA, &rowB, &zeroCol, &zeroRow})
        if (!b->intact()) return false;
    return wideA.intact() && wideB.intact() && source.intact() && target.intact();
}

bool Session::targetEquals(const Guarded<uint8_t>& other) const {
    const size_t stride = (size_t)strideOf(w);
    for (int32_t r = 0; r < h; ++r)
        if (std::memcmp(target.data() + r * stride, other.data() + r * stride, (size_t)w * 3) != 0)
            return false;
    return true;
}

std::vector<uint8_t> Session::targetPixels() const {
    std::vector<uint8_t> out;
    const size_t stride = (size_t)strideOf(w);
    for (int32_t r = 0; r < h; ++r)
        out.insert(out.end(), target.data() + r * stride, target.data() + r * stride + (size_t)w * 3);
    return out;
}

} // namespace orvo::test
