CREATE TABLE tabDIYTable17 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F197 nvarchar(50) NULL,
	F198 nvarchar(50) NULL,
	F199 int NULL,
	F200 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable17_ID on tabDIYTable17(ID,iOrd)
