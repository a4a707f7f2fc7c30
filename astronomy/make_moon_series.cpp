// Writes horoscope/moon_series.h: the terms of the Moon's longitude in ELP
// 2000-82B (M. Chapront-Touzé and J. Chapront, A&A 124, 50, 1983; the main
// problem's constants fitted to DE200/LE200) whose size over 1900..2300 is at
// least kSmallestArcseconds, for the Moon of the signs of a birth
// (horoscope/true_moon.cpp).
//   make_moon_series LUNAR_C OUTPUT
// LUNAR_C is libnova 0.16's src/lunar.c, which carries the complete series
// the tables' Moon sums (elp_moon.cpp): tools/generate_moon_series fetches it
// from Debian's source package. The coefficients are read from its arrays;
// nothing of its code is used.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A term is kept where its amplitude, times |t|^power at its largest over
// 1900..2300 (t in Julian centuries from J2000, -1 .. 3), reaches this.
constexpr double kSmallestArcseconds = 0.002;
constexpr double kLargestCenturies = 3.01;

// The series' own argument order, turned to the table's: ζ, D, l', l, F,
// then the mean longitudes of Mercury .. Neptune.
enum Argument { kZeta, kD, kLPrime, kL, kF, kMercury };
constexpr int kArguments = 13;

struct Term {
    int multipliers[kArguments] = {};
    int power = 0;
    bool mainProblem = false;
    double arcseconds = 0;
    double phaseDegrees = 0;
};

// The numbers of the initialiser of array `name` in the C source, in order.
std::vector<double> numbersOf(const std::string& source, const std::string& name) {
    std::size_t at = 0;
    for (;;) {
        at = source.find(name, at);
        if (at == std::string::npos) throw std::runtime_error("no array " + name + " in the source");
        const std::size_t after = at + name.size();
        const bool whole = (at == 0 || !(std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_')) &&
                           (source[after] == ' ' || source[after] == '[');
        if (whole && source.find('=', after) < source.find(';', after)) break;
        at = after;
    }
    const std::size_t open = source.find('{', source.find('=', at));
    const std::size_t close = source.find("};", open);
    std::vector<double> numbers;
    const char* p = source.c_str() + open;
    const char* end = source.c_str() + close;
    while (p < end) {
        if (std::isdigit(static_cast<unsigned char>(*p)) || ((*p == '-' || *p == '.') && p + 1 < end && std::isdigit(static_cast<unsigned char>(p[1])))) {
            char* next = nullptr;
            numbers.push_back(std::strtod(p, &next));
            p = next;
        } else {
            ++p;
        }
    }
    return numbers;
}

// The main problem's amplitudes with the corrections of the constants to
// DE200/LE200 (Chapront-Touzé and Chapront 1988), as the series is summed.
void addMainProblem(const std::string& source, std::vector<Term>& terms) {
    constexpr double kRad = 648000.0 / 3.14159265358979323846;
    constexpr double kW12 = 1732559343.73604 / kRad;
    constexpr double kAm = 0.074801329518, kAlpha = 0.002571881335;
    constexpr double kDtasm = 2.0 * kAlpha / (3.0 * kAm);
    constexpr double kDelnu = (0.55604 / kRad) / kW12, kDele = 0.01789 / kRad, kDelg = -0.08066 / kRad;
    constexpr double kDelnp = (-0.06424 / kRad) / kW12, kDelep = -0.12879 / kRad;
    const std::vector<double> n = numbersOf(source, "main_elp1");
    if (n.size() != 1023 * 10) throw std::runtime_error("main_elp1 has not the 1023 terms of ELP 2000-82B");
    for (std::size_t r = 0; r < n.size(); r += 10) {
        Term term;
        for (int i = 0; i < 4; ++i) term.multipliers[kD + i] = static_cast<int>(n[r + i]);
        const double a = n[r + 4];
        const double* b = &n[r + 5];
        term.arcseconds = a + (b[0] + kDtasm * b[4]) * (kDelnp - kAm * kDelnu) + b[1] * kDelg + b[2] * kDele + b[3] * kDelep;
        term.mainProblem = true;
        terms.push_back(term);
    }
}

// The perturbations by the Earth's figure, the tides, the Moon's figure,
// relativity and the solar eccentricity: ζ and the Delaunay arguments.
void addPerturbations(const std::string& source, const char* name, int power, std::size_t count, std::vector<Term>& terms) {
    const std::vector<double> n = numbersOf(source, name);
    if (n.size() != count * 8) throw std::runtime_error(std::string(name) + " has not its terms");
    for (std::size_t r = 0; r < n.size(); r += 8) {
        Term term;
        term.multipliers[kZeta] = static_cast<int>(n[r]);
        for (int i = 0; i < 4; ++i) term.multipliers[kD + i] = static_cast<int>(n[r + 1 + i]);
        term.phaseDegrees = n[r + 5];
        term.arcseconds = n[r + 6];
        term.power = power;
        terms.push_back(term);
    }
}

// The planetary perturbations: table 1 with Mercury .. Neptune and D, l, F;
// table 2 with Mercury .. Uranus and D, l', l, F.
void addPlanetary(const std::string& source, const char* name, bool table1, int power, std::size_t count,
                  std::vector<Term>& terms) {
    const std::vector<double> n = numbersOf(source, name);
    if (n.size() != count * 14) throw std::runtime_error(std::string(name) + " has not its terms");
    for (std::size_t r = 0; r < n.size(); r += 14) {
        Term term;
        const auto m = [&](int i) { return static_cast<int>(n[r + i]); };
        if (table1) {
            for (int i = 0; i < 8; ++i) term.multipliers[kMercury + i] = m(i);
            term.multipliers[kD] = m(8);
            term.multipliers[kL] = m(9);
            term.multipliers[kF] = m(10);
        } else {
            for (int i = 0; i < 7; ++i) term.multipliers[kMercury + i] = m(i);
            for (int i = 0; i < 4; ++i) term.multipliers[kD + i] = m(7 + i);
        }
        term.phaseDegrees = n[r + 11];
        term.arcseconds = n[r + 12];
        term.power = power;
        terms.push_back(term);
    }
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_moon_series LUNAR_C OUTPUT\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();

        std::vector<Term> all;
        addMainProblem(source, all);
        addPerturbations(source, "earth_pert_elp4", 0, 347, all);
        addPerturbations(source, "earth_pert_elp7", 1, 14, all);
        addPlanetary(source, "plan_pert_elp10", true, 0, 14328, all);
        addPlanetary(source, "plan_pert_elp13", true, 1, 4384, all);
        addPlanetary(source, "plan_pert_elp16", false, 0, 170, all);
        addPlanetary(source, "plan_pert_elp19", false, 1, 226, all);
        addPerturbations(source, "tidal_effects_elp22", 0, 3, all);
        addPerturbations(source, "tidal_effects_elp25", 1, 6, all);
        addPerturbations(source, "moon_pert_elp28", 0, 20, all);
        addPerturbations(source, "rel_pert_elp31", 0, 11, all);
        addPerturbations(source, "plan_sol_pert_elp34", 2, 28, all);

        std::ostringstream out;
        out << "// Generated by astronomy/make_moon_series.cpp (tools/generate_moon_series): do not edit.\n"
               "// The terms of the Moon's longitude in ELP 2000-82B (M. Chapront-Touzé and J. Chapront,\n"
               "// A&A 124, 50, 1983), the main problem's constants fitted to DE200/LE200, as libnova 0.16\n"
               "// carries the series (Debian's source package libnova 0.16-5, src/lunar.c), whose size over\n"
               "// 1900..2300 reaches "
            << formatted("%.3f", kSmallestArcseconds) << "\": ";
        std::ostringstream rows;
        int kept = 0;
        for (const Term& term : all) {
            const double largest = std::fabs(term.arcseconds) * std::pow(kLargestCenturies, term.power);
            if (largest < kSmallestArcseconds) continue;
            ++kept;
            rows << "    {{";
            for (int i = 0; i < kArguments; ++i) rows << (i ? ", " : "") << term.multipliers[i];
            rows << "}, " << term.power << ", " << (term.mainProblem ? "true" : "false") << ", "
                 << formatted("%.7ff", term.arcseconds) << ", " << formatted("%.6ff", term.phaseDegrees) << "},\n";
        }
        out << kept << " of its " << all.size()
            << " terms.\n"
               "#ifndef HOROSCOPE_MOON_SERIES_H\n"
               "#define HOROSCOPE_MOON_SERIES_H\n\n"
               "#include \"moon_term.h\"\n\n"
               "namespace quor::signs::moon {\n\n"
               "inline constexpr Term kLongitudeTerms[] = {\n"
            << rows.str()
            << "};\n\n"
               "}  // namespace quor::signs::moon\n\n"
               "#endif  // HOROSCOPE_MOON_SERIES_H\n";
        std::ofstream file(argv[2], std::ios::binary);
        file << out.str();
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_moon_series: %s\n", e.what());
        return 1;
    }
    return 0;
}
