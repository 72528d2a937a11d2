#pragma once

namespace norv::blocking {

// Where the websites pane's "Apply" goes. The global website blocking takes the settings as they
// are now; it is in force whenever no session runs, so a running session keeps its own block
// until it ends. Edits of the settings alone never change what the browsers or the daemon block.
class IGlobalWebsiteBlocking {
 public:
  virtual ~IGlobalWebsiteBlocking() = default;
  virtual void applyWebsiteSettings() = 0;
};

}  // namespace norv::blocking
