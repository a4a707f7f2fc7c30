// Which festivals a view shows: none, the lunar ones with the major Gregorian
// ones (not the 世界…日 and 国际…日 observances), or every one.
#ifndef CLI_FESTIVAL_CHOICE_H
#define CLI_FESTIVAL_CHOICE_H

namespace quor::cli {

enum class FestivalChoice { None, Major, All };

}  // namespace quor::cli

#endif  // CLI_FESTIVAL_CHOICE_H
