// Tests write the calendar's texts in UTF-8; the library speaks GBK.
#ifndef TESTS_SUPPORT_GBK_H
#define TESTS_SUPPORT_GBK_H

#include <string>

// The GBK bytes of a UTF-8 text (iconv); fails the running test when the
// text has no GBK form.
std::string gbk(const std::string& utf8);

#endif  // TESTS_SUPPORT_GBK_H
