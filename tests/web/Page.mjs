// The page in a real browser for the tests: the built site served from a local static server, the
// system's Chromium started headless and driven over the DevTools protocol.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// Serves the folder on a free port of localhost; the server and its address.
export async function serve(folder) {
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = join(folder, normalize(path));
    try {
      const body = await readFile(file);
      response.writeHead(200, {'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, url: `http://127.0.0.1:${server.address().port}/`};
}

export const site = process.env.ORV_WEB_SITE || new URL('../../build/web/app/web/site', import.meta.url).pathname;

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.ORV_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--lang=zh-CN'],
  });
}

// A new tab on the page, once the window is drawn.
export async function open(browser, url, {width = 800, height = 400, scale = 1} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: scale});
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  page.errors = errors;
  await page.goto(url);
  await page.waitForSelector('#Form1 #Edit1');
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit1');
  return page;
}

// Everything a player reads off the window.
export async function shown(page) {
  return page.evaluate(() => ({
    Edit1: document.getElementById('Edit1').value,
    Edit2: document.getElementById('Edit2').value,
    Edit3: document.getElementById('Edit3').value,
    Edit4: document.getElementById('Edit4').value,
    mode: document.getElementById('ComboBox1').selectedIndex,
    bonus: document.getElementById('CheckBox1').checked,
    factor: document.getElementById('ComboBox2').selectedIndex,
  }));
}

// The open box: its caption, text, whether it shows the stop icon; null when none is open.
export async function openBox(page) {
  return page.evaluate(() => {
    const d = document.querySelector('dialog.orv-box[open]');
    if (!d) return null;
    return {caption: d.querySelector('.orv-box-caption').textContent, text: d.querySelector('.orv-box-text').textContent,
            stop: !!d.querySelector('.orv-box-stop'), focused: document.activeElement && document.activeElement.textContent};
  });
}

export async function waitBox(page) {
  await page.waitForSelector('dialog.orv-box[open]', {timeout: 5000});
  return openBox(page);
}

// Closes the open box with its button, as a player clicks it.
export async function answerBox(page) {
  await page.click('dialog.orv-box[open] button');
  await page.waitForFunction(() => !document.querySelector('dialog.orv-box'));
}
