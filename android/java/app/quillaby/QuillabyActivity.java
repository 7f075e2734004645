package app.quillaby;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.view.View;
import android.view.WindowManager;
import android.webkit.JavascriptInterface;
import android.webkit.RenderProcessGoneDetail;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebSettings;
import android.webkit.WebView;
import android.webkit.WebViewClient;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.HashMap;
import java.util.Locale;
import java.util.Map;

/**
 * The whole app: a web view full screen, landscape either way up, that runs the game from the app's own files. It
 * passes on the back key, pausing and resuming and the system's wish for memory, opens links in the system browser,
 * and loads nothing from anywhere. If the system ends the page, a new one starts the game again from its loading
 * screen: the game keeps nothing between runs, so nothing is lost that a restart would keep.
 */
public final class QuillabyActivity extends Activity {
    // The game's files are served from this https origin, which only this app answers.
    static final String ORIGIN = "https://appassets.androidplatform.net";
    static final String START = ORIGIN + "/index.html";
    static final String FOLDER = "web/";

    private static final int IMMERSIVE = View.SYSTEM_UI_FLAG_FULLSCREEN | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION
            | View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN
            | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_LAYOUT_STABLE;

    private WebView web;
    private boolean resumed;

    @Override
    protected void onCreate(Bundle saved) {
        super.onCreate(saved);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON | WindowManager.LayoutParams.FLAG_FULLSCREEN);
        startPage();
        hideSystemBars();
    }

    // A new web view in place of the old, on the game's first page.
    private void startPage() {
        web = new WebView(this);
        WebSettings settings = web.getSettings();
        settings.setJavaScriptEnabled(true);
        settings.setAllowFileAccess(false);
        settings.setAllowContentAccess(false);
        settings.setMediaPlaybackRequiresUserGesture(false);
        settings.setSupportZoom(false);
        web.setWebViewClient(new OwnFilesOnly());
        web.addJavascriptInterface(new Bridge(), "QuillabyAndroid");
        web.setBackgroundColor(0xff000000);
        setContentView(web);
        if (!resumed)
            web.onPause();
        web.loadUrl(START);
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        if (hasFocus)
            hideSystemBars();
    }

    @Override
    protected void onPause() {
        resumed = false;
        web.evaluateJavascript("window.quillaby && quillaby.deactivate()", null);
        web.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        resumed = true;
        web.onResume();
        web.evaluateJavascript("window.quillaby && quillaby.activate()", null);
    }

    // The game decides; if it has no use for the key, the page asks the bridge to quit.
    @Override
    public void onBackPressed() {
        web.evaluateJavascript("window.quillaby && quillaby.back()", null);
    }

    // The page lets go of the pictures that it keeps only for later, and plays on.
    @Override
    public void onTrimMemory(int level) {
        super.onTrimMemory(level);
        web.evaluateJavascript("window.quillaby && quillaby.trimMemory(" + level + ")", null);
    }

    @Override
    protected void onDestroy() {
        web.destroy();
        super.onDestroy();
    }

    private void hideSystemBars() {
        getWindow().getDecorView().setSystemUiVisibility(IMMERSIVE);
    }

    // Answers the game's own origin from the app's files, and refuses everything else.
    static WebResourceResponse answer(InputStream file, String path) {
        Map<String, String> headers = new HashMap<String, String>();
        headers.put("Cache-Control", "no-cache");
        if (file == null)
            return new WebResourceResponse("text/plain", "utf-8", 404, "Not Found", headers,
                                           new ByteArrayInputStream(new byte[0]));
        return new WebResourceResponse(mimeOf(path), null, 200, "OK", headers, file);
    }

    static String mimeOf(String path) {
        String name = path.toLowerCase(Locale.ROOT);
        if (name.endsWith(".html"))
            return "text/html";
        if (name.endsWith(".js"))
            return "text/javascript";
        if (name.endsWith(".wasm"))
            return "application/wasm";
        return "application/octet-stream";
    }

    // Only a plain file name of the game's folder: no other folder, no query, nothing hidden.
    static String fileOf(Uri url) {
        if (!"https".equals(url.getScheme()) || !ORIGIN.equals("https://" + url.getHost()) || url.getPort() != -1)
            return null;
        String path = url.getPath();
        if (path == null || !path.matches("/[A-Za-z0-9_][A-Za-z0-9_.-]*"))
            return null;
        return path.substring(1);
    }

    private final class OwnFilesOnly extends WebViewClient {
        @Override
        public WebResourceResponse shouldInterceptRequest(WebView view, WebResourceRequest request) {
            String file = fileOf(request.getUrl());
            InputStream stream = null;
            if (file != null) {
                try {
                    stream = getAssets().open(FOLDER + file);
                } catch (IOException missing) {
                    stream = null;
                }
            }
            return answer(stream, file == null ? "" : file);
        }

        // The system ended the page, to free its memory or because it failed. Left unanswered, that would end the
        // app too. The dead view can do nothing more, so a new one takes its place.
        @Override
        public boolean onRenderProcessGone(WebView view, RenderProcessGoneDetail detail) {
            if (view == web) {
                startPage();
                hideSystemBars();
            }
            view.destroy();
            return true;
        }

        // The page never goes anywhere else; a link the game opens goes through the bridge.
        @Override
        public boolean shouldOverrideUrlLoading(WebView view, WebResourceRequest request) {
            return !START.equals(request.getUrl().toString());
        }
    }

    // What the page may ask of the app.
    private final class Bridge {
        @JavascriptInterface
        public void openLink(final String url) {
            final Uri link = Uri.parse(url);
            if (!"https".equals(link.getScheme()) && !"http".equals(link.getScheme()))
                return;
            runOnUiThread(new Runnable() {
                @Override
                public void run() {
                    try {
                        startActivity(new Intent(Intent.ACTION_VIEW, link));
                    } catch (RuntimeException noBrowser) {
                        // Nothing on the phone opens links: the game goes on.
                    }
                }
            });
        }

        @JavascriptInterface
        public void quit() {
            runOnUiThread(new Runnable() {
                @Override
                public void run() {
                    finish();
                }
            });
        }
    }
}
