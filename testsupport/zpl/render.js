// Renders a ZPL II job into PNG pictures, one a label the job prints:
//   node render.js JOB.zpl WIDTH_DOTS HEIGHT_DOTS DOTS_PER_MM OUT_PREFIX
// writes OUT_PREFIX-0.png, OUT_PREFIX-1.png ... and prints their count.
// The label's size is given in dots, so that a resolution that is not a
// whole number of dots a millimetre still gets its own number of dots.
"use strict";
const fs = require("node:fs");
const path = require("node:path");

async function main() {
    const [job, widthDots, heightDots, dpmm, prefix] = process.argv.slice(2);
    if (!prefix) {
        process.stderr.write("usage: render.js JOB.zpl WIDTH_DOTS HEIGHT_DOTS DOTS_PER_MM OUT_PREFIX\n");
        return 2;
    }
    const { api } = await require(path.join(__dirname, "node_modules", "zpl-renderer-js")).ready;
    const zpl = fs.readFileSync(job, "latin1");
    const d = Number(dpmm);
    const labels = await api.zplToBase64MultipleAsync(zpl, Number(widthDots) / d, Number(heightDots) / d, d);
    labels.forEach((png, i) => fs.writeFileSync(`${prefix}-${i}.png`, Buffer.from(png, "base64")));
    process.stdout.write(`${labels.length}\n`);
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    process.stderr.write(`${error && error.stack ? error.stack : error}\n`);
    process.exit(1);
});
