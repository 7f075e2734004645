#pragma once

namespace quillaby {

enum class Ease { smooth, linear, in, out, back, bounce, hold };

// How far a value has come when `time`, from 0 to 1, has passed.
float eased(Ease ease, float time);

} // namespace quillaby
