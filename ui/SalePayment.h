#pragma once

namespace Quillory::UI {

// Pays an accepted price, at the press that accepts it: the new wallet total and the level's completion
// (the next level number) go to the store in one save. A quit or a crash before the coins, the count-up and
// the cover have run leaves the sale either wholly paid, the next start going on at the next level, or not
// at all; never the money kept with the level to be sold again. The play panel's and the level manager's
// later saves of the same values change nothing.
void PaySale(int price);

}  // namespace Quillory::UI
