#pragma once

namespace yr {

// Something that holds changes back from the store for a while (a record handed over once a
// frame, a board written at pause) and hands them over when the store asks, which it does
// before every write: a save is one moment of the game, so no kill between two writes can
// keep an action and lose its price.
class StoreHandOver {
  public:
    // Whose changes go first: the currencies, then the rest, then what only notes the moment.
    enum class Turn { First, Next, Last };

    virtual void HandOverToStore() = 0;

  protected:
    ~StoreHandOver() = default;
};

}  // namespace yr
