CREATE TABLE tabDIYTable143 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F889 nvarchar(200) NULL,
	F890 float NULL
)

Create CLUSTERED Index tabDIYTable143_ID on tabDIYTable143(ID,iOrd)
