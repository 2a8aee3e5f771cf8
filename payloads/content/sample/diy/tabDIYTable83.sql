CREATE TABLE tabDIYTable83 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F600 nvarchar(50) NULL,
	F601 datetime NULL,
	F602 float NULL,
	F603 int NULL,
	F604 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable83_ID on tabDIYTable83(ID,iOrd)
