#pragma once

namespace norv::blocking {

// The global website blocking is the settings' own, in force whenever no session runs (a running
// session keeps its own block until it ends). The websites pane keeps its changes apart until its
// "Apply" writes them into the settings, which are then applied as any change of them is; an
// "Apply" with nothing to write comes here, and blocks with the settings again as they are. Edits
// the pane holds unapplied never change what the browsers or the daemon block.
class IGlobalWebsiteBlocking {
 public:
  virtual ~IGlobalWebsiteBlocking() = default;
  virtual void applyWebsiteSettings() = 0;
};

}  // namespace norv::blocking
