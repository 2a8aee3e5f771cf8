CREATE TABLE tabDIYTable147 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F901 nvarchar(50) NULL,
	F902 float NULL,
	F903 float NULL
)

Create CLUSTERED Index tabDIYTable147_ID on tabDIYTable147(ID,iOrd)
