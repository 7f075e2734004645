package android.view;

public interface WindowManager {
    public static class LayoutParams {
        public static final int FLAG_FULLSCREEN = 1024;
        public static final int FLAG_KEEP_SCREEN_ON = 128;
        public LayoutParams() { throw new RuntimeException("Stub!"); }
    }
}
