"""Measures how smoothly a decoded loop joins its end to its start.

A click is a step or a sharp kink in the waveform. The seam is compared with the
music right around it (10 ms each side): across a good seam the waveform moves no
more sharply than it does within that window; a bad cut, or silence left by an
encoder at either end, makes the seam by far the sharpest spot there.
"""
from dataclasses import dataclass

WINDOW = 441  # samples each side of the seam (10 ms at 44.1 kHz)
CLICK_RATIO = 1.5
_FLOOR = 1e-4  # below this the music is silent: nothing to compare with


@dataclass(frozen=True)
class Seam:
    step: float  # |first sample - last sample|, full scale = 1.0
    ratio: float  # seam sharpness / sharpest spot nearby; up to about 1 is seamless

    @property
    def clicks(self):
        return self.ratio > CLICK_RATIO


def measure(samples):
    """samples: one loop as floats; needs at least 2 * WINDOW + 2."""
    if len(samples) < 2 * WINDOW + 2:
        raise ValueError(f"a loop needs at least {2 * WINDOW + 2} samples")
    # the window read straight across the seam: end of the loop, then its start
    x = list(samples[-WINDOW:]) + list(samples[:WINDOW])
    seam = WINDOW  # index of the loop's first sample within x
    steps = [abs(x[i + 1] - x[i]) for i in range(len(x) - 1)]
    kinks = [abs(x[i + 1] - 2 * x[i] + x[i - 1]) for i in range(1, len(x) - 1)]
    seam_step = steps[seam - 1]
    seam_kink = max(kinks[seam - 2], kinks[seam - 1])  # centred on the last and on the first sample
    near_steps = max(steps[:seam - 1] + steps[seam:], default=0.0)
    near_kinks = max(kinks[:seam - 2] + kinks[seam:], default=0.0)
    ratio = max(seam_step / max(near_steps, _FLOOR), seam_kink / max(near_kinks, _FLOOR))
    return Seam(seam_step, ratio)
