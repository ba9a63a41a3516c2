.pragma library

// Contrast as the screens draw it, for the window tests that judge pictures of them.

// What anti-aliasing leaves of a colour where the strokes are: the contrast that the
// strongest tenth of the drawn pixels in the rectangle reach against the ground (every
// second pixel: the strokes are wider than that, and reading pixels is slow).
function drawnContrast(image, rect, ground) {
    const luminance = function (colour) {
        const channel = function (value) { return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
    }
    const groundLuminance = luminance(ground)
    const ratios = []
    for (let y = Math.ceil(rect.y); y < rect.y + rect.height - 1; y += 2) {
        for (let x = Math.ceil(rect.x); x < rect.x + rect.width - 1; x += 2) {
            const l = luminance(image.pixel(x, y))
            const r = (Math.max(l, groundLuminance) + 0.05) / (Math.min(l, groundLuminance) + 0.05)
            if (r > 1.15)
                ratios.push(r)
        }
    }
    ratios.sort(function (a, b) { return a - b })
    return ratios.length > 0 ? ratios[Math.floor(0.9 * (ratios.length - 1))] : 1
}
