// The viewer of a Kanvix HTML export. The page that loads it defines initPage(), which calls initBar() and
// addPage(), and hands the canvas's mouse events to the canvas_on... functions.
"use strict";

const BAR_HEIGHT = 36;
const BUTTON_SIZE = 24;
const BUTTON_INSET = 12;
const PAGE_TOP = 10;
const DRAG_DISTANCE = 5;
const NO_LINK = -1;
const HOT_KEYS = [
    "Hotkeys:",
    "Press [H] - view hotkeys",
    "Press [W / Up] - goto begin page",
    "Press [S / Down] - goto end page",
    "Press [A / Left] - page up",
    "Press [D / Right] - page down",
    "Press [I] - zoom in",
    "Press [O] - zoom out",
];

let canvas = null;
let ctx = null;
let imgPrev = null;
let imgNext = null;

const pageList = [];
let currPageIndex = 0;
let currPage = null;
let currLinkIndex = NO_LINK;
let scaleFactor = 1;
let bShowHotKey = false;

// The points are in canvas pixels divided by the zoom.
let bMouseDown = false;
let bMouseDrag = false;
let mouseDown = null;
let mouseLast = null;

// An area of a page's image that leads to the page with the index linkTo.
class ViewerLink {
    constructor(x, y, width, height, linkTo) {
        this.left = x;
        this.top = y;
        this.right = x + width;
        this.bottom = y + height;
        this.linkTo = linkTo;
    }

    Contains(x, y) {
        return x > this.left && x < this.right && y > this.top && y < this.bottom;
    }
}

class ViewerPage {
    constructor(imgSrc, onLoad) {
        this.linkList = [];
        this.x = this.y = this.width = this.height = 0;
        this.img = loadImage(imgSrc, () => {
            this.width = this.img.naturalWidth;
            this.height = this.img.naturalHeight;
            this.MoveToCenter();
            onLoad();
        });
    }

    AddLink(x, y, width, height, linkTo) {
        this.linkList.push(new ViewerLink(x, y, width, height, linkTo));
    }

    GetLinkTo(linkIndex) {
        return linkIndex === NO_LINK ? -1 : this.linkList[linkIndex].linkTo;
    }

    // The index of the first link at the point. The cursor shows whether there is one.
    HitTest(x, y) {
        const index = this.linkList.findIndex(link => link.Contains(x - this.x, y - this.y));
        setCursor(index === NO_LINK ? "default" : "pointer");
        return index;
    }

    MoveToCenter() {
        // On a whole pixel, since half of one blurs the image.
        this.x = Math.floor((canvas.width - this.width) / 2);
        this.y = PAGE_TOP;
    }

    Move(deltaX, deltaY) {
        this.x += deltaX;
        this.y += deltaY;
    }

    Draw(linkIndex) {
        drawLoaded(this.img, this.x, this.y, this.width, this.height);
        if (linkIndex === NO_LINK)
            return;
        const link = this.linkList[linkIndex];
        const area = [this.x + link.left, this.y + link.top, link.right - link.left, link.bottom - link.top];
        ctx.globalAlpha = 0.4;
        ctx.fillStyle = ctx.strokeStyle = "#9999ff";
        ctx.lineWidth = 1;
        ctx.fillRect(...area);
        ctx.strokeRect(...area);
    }
}

// Setting up.

function loadImage(src, onLoad) {
    const img = new Image();
    img.onload = onLoad;
    img.src = src;
    return img;
}

function initBar(prevSrc, nextSrc) {
    imgPrev = loadImage(prevSrc, drawCanvas);
    imgNext = loadImage(nextSrc, drawCanvas);
}

function addPage(imgSrc, bGoto) {
    const page = new ViewerPage(imgSrc, bGoto ? () => gotoPage(0) : drawCanvas);
    pageList.push(page);
    return page;
}

function resizeCanvas() {
    canvas.width = window.innerWidth;
    canvas.height = window.innerHeight;
    drawCanvas();
}

window.addEventListener("load", () => {
    initPage();
    canvas = document.getElementById("drawarea");
    if (!canvas.getContext)
        return;
    ctx = canvas.getContext("2d");
    window.addEventListener("keydown", doKeyDown, true);
    window.addEventListener("resize", resizeCanvas);
    resizeCanvas();
});

// Drawing.

// Drawing an image that failed to load would throw.
function drawLoaded(img, x, y, width, height) {
    if (img.complete && img.naturalWidth > 0)
        ctx.drawImage(img, x, y, width, height);
}

// Covers the canvas from the top edge given down to its bottom.
function drawShade(top, opacity) {
    ctx.fillStyle = `rgba(0, 0, 0, ${opacity})`;
    ctx.fillRect(0, top, canvas.width, canvas.height - top);
}

function drawCentered(text, baseline, color, font) {
    ctx.font = `${font} Calibri, sans-serif`;
    ctx.textAlign = "center";
    ctx.fillStyle = color;
    ctx.fillText(text, canvas.width / 2, baseline);
}

// The buttons that lead to a page.
function barButtons() {
    return [
        {img: imgPrev, left: BUTTON_INSET, target: currPageIndex - 1},
        {img: imgNext, left: canvas.width - BUTTON_INSET - BUTTON_SIZE, target: currPageIndex + 1},
    ].filter(button => button.target in pageList);
}

function drawBar() {
    drawShade(canvas.height - BAR_HEIGHT, 0.8);
    const buttonTop = canvas.height - (BAR_HEIGHT + BUTTON_SIZE) / 2;
    for (const button of barButtons())
        drawLoaded(button.img, button.left, buttonTop, BUTTON_SIZE, BUTTON_SIZE);
    drawCentered(`${currPageIndex + 1} - ${pageList.length}`, canvas.height - 20, "#eeeeee", "10pt");
    drawCentered(`    Zoom: ${Math.round(scaleFactor * 100)} %   (Press [H] - view hotkeys)`,
                 canvas.height - 8, "#999999", "10pt");
}

function drawHotKeys() {
    drawShade(0, 0.7);
    HOT_KEYS.forEach((line, i) => drawCentered(line, canvas.height / 2 - 160 + 40 * i, "#ffffff", "24pt"));
}

function drawCanvas() {
    ctx.fillStyle = "#ffffff";
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    if (currPage) {
        ctx.save();
        ctx.scale(scaleFactor, scaleFactor);
        currPage.Draw(currLinkIndex);
        ctx.restore();
    }
    drawBar();
    if (bShowHotKey)
        drawHotKeys();
}

function setCursor(shape) {
    canvas.setAttribute("style", `cursor: ${shape}`);
}

// Paging and zoom.

// An index that names no page is ignored.
function gotoPage(pageIndex) {
    if (!(pageIndex in pageList))
        return;
    currPageIndex = pageIndex;
    currPage = pageList[pageIndex];
    currPage.MoveToCenter();
    currLinkIndex = NO_LINK;
    drawCanvas();
}

// Counts in tenths, so that rounding errors do not add up.
function zoomBy(tenths) {
    scaleFactor = Math.max(Math.round(scaleFactor * 10) + tenths, 1) / 10;
    drawCanvas();
}

function doKeyDown(e) {
    switch (e.keyCode) {
    case 72: // H
        bShowHotKey = !bShowHotKey;
        return drawCanvas();
    case 87: // W
    case 38: // Up
        return gotoPage(0);
    case 83: // S
    case 40: // Down
        return gotoPage(pageList.length - 1);
    case 65: // A
    case 37: // Left
        return gotoPage(currPageIndex - 1);
    case 68: // D
    case 39: // Right
        return gotoPage(currPageIndex + 1);
    case 73: // I
        return zoomBy(1);
    case 79: // O
        return zoomBy(-1);
    }
}

// The mouse.

function pointerAt(e, scale) {
    return {x: (e.clientX - canvas.offsetLeft) / scale, y: (e.clientY - canvas.offsetTop) / scale};
}

function barButtonAt({x, y}) {
    const inBar = y > canvas.height - BAR_HEIGHT && y < canvas.height;
    return barButtons().find(button => inBar && x > button.left && x < button.left + BUTTON_SIZE);
}

function markLinkAt(point) {
    if (currPage)
        currLinkIndex = currPage.HitTest(point.x, point.y);
}

function dragPageTo(point) {
    if (Math.max(Math.abs(point.x - mouseDown.x), Math.abs(point.y - mouseDown.y)) > DRAG_DISTANCE) {
        setCursor("move");
        bMouseDrag = true;
        currLinkIndex = NO_LINK;
    }
    currPage.Move(point.x - mouseLast.x, point.y - mouseLast.y);
}

function canvas_onmousedown(e) {
    const button = barButtonAt(pointerAt(e, 1));
    bMouseDown = !button;
    bMouseDrag = false;
    mouseDown = mouseLast = pointerAt(e, scaleFactor);
    if (button)
        return gotoPage(button.target);
    markLinkAt(mouseDown);
    drawCanvas();
}

function canvas_onmousemove(e) {
    const point = pointerAt(e, scaleFactor);
    if (currPage) {
        if (bMouseDown)
            dragPageTo(point);
        else
            markLinkAt(point);
        drawCanvas();
    }
    mouseLast = point;
}

function canvas_onmouseup() {
    // A press on a button of the bar must not also follow a link that lies under it on the new page.
    if (currPage && bMouseDown && !bMouseDrag) {
        markLinkAt(mouseLast);
        gotoPage(currPage.GetLinkTo(currLinkIndex));
    }
    setCursor("default");
    bMouseDown = bMouseDrag = false;
}

// Both clicks have acted already.
function canvas_ondblclick() {}
