#pragma once

namespace yr {

// Where the gems that merges make go: the vault plugs in here, paying the player up to the
// daily allowance and keeping the rest.
class MergeGems {
  public:
    virtual ~MergeGems() = default;
    // A merge made `count` gems.
    virtual void AddGems(int count) = 0;
    // Gems straight into the vault (every fiftieth merge).
    virtual void AddGemsToVault(int count) = 0;
};

}  // namespace yr
